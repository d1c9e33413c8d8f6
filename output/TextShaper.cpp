#include "TextShaper.h"

#include <QHashFunctions>
#include <QTextLayout>

namespace output {

namespace {

QString oneLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

} // namespace

TextShaper::Shaped::Shaped(const Font& font, const QString& text, const QPaintDevice* device)
    : layout_(std::make_unique<QTextLayout>(oneLine(text), font.font, device))
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout_->setTextOption(option);
    // Keeps the glyphs, so that drawing does not shape the text again.
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    const QTextLine line = layout_->createLine();
    layout_->endLayout();
    width_ = line.isValid() ? line.naturalTextWidth() : 0;
}

TextShaper::Shaped::~Shaped() = default;

void TextShaper::Shaped::draw(QPainter& painter, const QPointF& topLeft) const
{
    if (layout_->lineCount() > 0)
        layout_->lineAt(0).draw(&painter, topLeft);
}

std::size_t TextShaper::TextKeyHash::operator()(const TextKey& key) const noexcept
{
    return qHash(key.text, reinterpret_cast<std::size_t>(key.font));
}

TextShaper::TextShaper(const QPaintDevice* device) : device_(device) {}

TextShaper::~TextShaper() = default;

const TextShaper::Font& TextShaper::font(const QString& family, double pointSize, bool bold)
{
    auto key = std::tuple(family, pointSize, bold);
    if (const auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Bound to the device once, every text laid out in it finds the font
    // resolved for that device instead of resolving it again.
    const QFont bound(font, device_);
    return fonts_.emplace(std::move(key), Font{bound, QFontMetricsF(bound, device_)}).first->second;
}

const TextShaper::Shaped& TextShaper::shaped(const Font& font, const QString& text)
{
    TextKey key{&font, text};
    if (const auto it = texts_.find(key); it != texts_.end())
        return it->second;
    if (texts_.size() >= mostTexts)
        texts_.clear();
    return texts_
        .emplace(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                 std::forward_as_tuple(font, text, device_))
        .first->second;
}

} // namespace output
