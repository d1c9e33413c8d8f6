#pragma once

#include <QProxyStyle>

namespace window {

// The style Qt chose for the application (or -style named), but the icon of
// a menu bar's overflow button is read when the button first shows. Qt reads
// it as each menu bar is made, and finding that file's image format loads
// every image format plugin on the system: a cost at every start, for a
// button seen only in a window too narrow for its menus.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Makes it the application's style, once; before the first window.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;

private:
    explicit ApplicationStyle(QStyle* base);
};

} // namespace window
