#include "CaptionedList.h"

#include <QAccessibleWidget>

namespace window {

namespace {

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

} // namespace window
