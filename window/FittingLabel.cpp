#include "FittingLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace window {

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void FittingLabel::setForms(const QStringList& forms)
{
    forms_ = forms;
    const QString fullest = forms_.value(0);
    setAccessibleName(fullest);
    setToolTip(fullest);
    fit();
}

void FittingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FittingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void FittingLabel::fit()
{
    if (forms_.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    for (const QString& form : forms_) {
        if (metrics.horizontalAdvance(form) <= room) {
            setText(form);
            return;
        }
    }
    setText(metrics.elidedText(forms_.last(), Qt::ElideRight, room));
}

} // namespace window
