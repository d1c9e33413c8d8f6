#pragma once

#include <QProxyStyle>

namespace window {

// The application's style, but a drop-down list's text may reach a few
// pixels closer to the arrow, so that "per Month" fits the list's design
// width of 73 pixels.
class CompactComboStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance, owned by the application.
    static CompactComboStyle* instance();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;

private:
    CompactComboStyle();
};

} // namespace window
