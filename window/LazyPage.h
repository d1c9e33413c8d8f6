#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QTabWidget;
class QWidget;

namespace window {

// A tab page whose contents are built the first time it shows, or the first
// time the program needs them, so that a window's first frame costs only
// what it shows. The page itself, named and titled, is in its tabs from the
// start.
class LazyPage : public QObject {
    Q_OBJECT
public:
    using Builder = std::function<void(QWidget& page)>;

    LazyPage(QTabWidget& tabs, const char* name, const QString& title, Builder build);

    QWidget& page() const { return *page_; }
    bool isBuilt() const { return !build_; }
    // Builds the contents now, unless they are built.
    void build();

private:
    QWidget* page_;
    Builder build_;
};

} // namespace window
