#include "CompactComboStyle.h"

#include <QApplication>
#include <QPointer>

namespace window {

namespace {

constexpr int extraTextWidth = 4;

} // namespace

CompactComboStyle::CompactComboStyle()
{
    setParent(qApp);
}

CompactComboStyle* CompactComboStyle::instance()
{
    static QPointer<CompactComboStyle> style;
    if (!style)
        style = new CompactComboStyle;
    return style;
}

QRect CompactComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl subControl, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control == CC_ComboBox && subControl == SC_ComboBoxEditField)
        rect.setRight(rect.right() + extraTextWidth);
    return rect;
}

} // namespace window
