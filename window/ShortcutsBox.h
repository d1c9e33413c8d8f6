#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>

namespace window {

// "Keyboard Shortcuts": each key with what it does. Deletes itself when
// closed.
class ShortcutsBox : public QDialog {
    Q_OBJECT
public:
    struct Entry {
        QList<QKeySequence> keys;
        // A menu item's text; its "&" marks and trailing "..." are dropped.
        QString what;
    };

    ShortcutsBox(QWidget* parent, const QList<Entry>& entries);
};

} // namespace window
