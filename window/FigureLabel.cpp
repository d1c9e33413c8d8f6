#include "FigureLabel.h"

#include <QPainter>
#include <QStyle>

namespace window {

FigureLabel::FigureLabel(const QString& caption, QWidget* parent)
    : QLabel(parent), caption_(caption)
{
    // What it shows is a figure, never markup.
    setTextFormat(Qt::PlainText);
    setAccessibleName(caption_);
}

void FigureLabel::showValue(const QString& value)
{
    setText(value);
    setAccessibleName(value.isEmpty() ? caption_ : tr("%1: %2").arg(caption_, value));
}

QString FigureLabel::shownText() const
{
    if (wordWrap())
        return text();
    const Qt::TextElideMode side = alignment() & Qt::AlignRight ? Qt::ElideLeft : Qt::ElideRight;
    return fontMetrics().elidedText(text(), side, contentsRect().width());
}

QSize FigureLabel::minimumSizeHint() const
{
    if (wordWrap())
        return QLabel::minimumSizeHint();
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")),
            QLabel::minimumSizeHint().height()};
}

void FigureLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shown, foregroundRole());
}

} // namespace window
