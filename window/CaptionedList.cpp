#include "CaptionedList.h"

#include <QAccessibleWidget>
#include <QStylePainter>

namespace window {

namespace {

constexpr int extraTextWidth = 4;

class CaptionedListAccessible : public QAccessibleWidget {
public:
    explicit CaptionedListAccessible(CaptionedList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const CaptionedList*>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* captionedListFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(CaptionedList::staticMetaObject.className()))
        return nullptr;
    return new CaptionedListAccessible(static_cast<CaptionedList*>(object));
}

} // namespace

CaptionedList::CaptionedList(QWidget* parent) : QComboBox(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(captionedListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// As QComboBox paints itself, but the style finds the text's room in a
// rectangle that reaches further right. (A style of the list's own would do
// the same, but setting one makes the list build its popup at once.)
void CaptionedList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.rect.setRight(option.rect.right() + extraTextWidth);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace window
