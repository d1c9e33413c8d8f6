#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

class QPaintDevice;
class QPainter;
class QTextLayout;

namespace output {

// Fonts and texts for a painter that draws the same ones again and again:
// the labels of every page, amounts that repeat. Each font is resolved once
// and each text laid out once per font, on one line; drawing a laid-out
// text shapes nothing again.
class TextShaper {
public:
    struct Font {
        QFont font;
        QFontMetricsF metrics;
    };
    class Shaped {
    public:
        Shaped(const Font& font, const QString& text, const QPaintDevice* device);
        ~Shaped();
        double width() const { return width_; }
        // The line with its top-left corner at a point.
        void draw(QPainter& painter, const QPointF& topLeft) const;

    private:
        std::unique_ptr<QTextLayout> layout_;
        double width_ = 0;
    };

    explicit TextShaper(const QPaintDevice* device);
    ~TextShaper();

    // A font of a size in the device's points.
    const Font& font(const QString& family, double pointSize, bool bold);
    // Line breaks show as blanks. Valid until the next call.
    const Shaped& shaped(const Font& font, const QString& text);

private:
    struct TextKey {
        const Font* font;
        QString text;
        friend bool operator==(const TextKey&, const TextKey&) = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const noexcept;
    };
    // Past this many texts the ones kept are not worth keeping: a long
    // schedule's amounts seldom come back, while a page's labels do.
    static constexpr std::size_t mostTexts = 1024;

    const QPaintDevice* device_;
    std::map<std::tuple<QString, double, bool>, Font> fonts_;
    std::unordered_map<TextKey, Shaped, TextKeyHash> texts_;
};

} // namespace output
