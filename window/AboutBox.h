#pragma once

#include <QDialog>
#include <functional>

class QLabel;

namespace window {

// "About Calvorin": the program's name and version, what it does, and the
// company link as the configuration sets it. Deletes itself when closed.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(QWidget* parent, const QString& linkCaption, std::function<void()> openLink);

    QLabel* versionLabel;
    QLabel* companyLinkLabel;
};

} // namespace window
