// A text in a fixed box never shows as some other text: too wide, it
// shrinks down to 6 points, and only then is cut, with an ellipsis, on the
// side away from its alignment.
#include "output/ComponentPainter.h"

#include "CaseName.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace output;

namespace {

// 1,200 dots per inch gives 1200 / 25400 ≈ 0.0472 device units per thousandth of a millimetre.
constexpr double dpi = 1200;
constexpr double unitsPerMicron = dpi / 25400;

struct FitCase {
    const char* name;
    QString text;
    int boxWidth; // thousandths of a millimetre
    TextAlignment alignment;
    double fontSize;
    bool shrinks;
    bool cut;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

class Fitting : public testing::TestWithParam<FitCase> {
protected:
    Fitting() : device(1, 1, QImage::Format_ARGB32)
    {
        // 1200 / 0.0254 ≈ 47,244 dots per metre, so fonts measured on this image use the same
        // scale as the painter drawing on it; the 1×1 size does not matter for measuring.
        const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
        device.setDotsPerMeterX(dotsPerMetre);
        device.setDotsPerMeterY(dotsPerMetre);
    }

    // The width of a text at a size, measured apart from the painter.
    double widthAt(double pointSize, const QString& text) const
    {
        // Uses the same family mapping ComponentPainter exposes, so the check measures with the
        // font the painter prints in.
        QFont font(ComponentPainter::printedFamily(component().font.family));
        font.setPointSizeF(pointSize);
        return QFontMetricsF(font, &device).horizontalAdvance(text);
    }

    ReportComponent component() const
    {
        ReportComponent c;
        c.kind = ComponentKind::dbText;
        c.alignment = GetParam().alignment;
        c.font.size = GetParam().fontSize;
        // Only the width varies between cases; the height is the same for all.
        c.bounds = QRect(0, 0, GetParam().boxWidth, 3969);
        return c;
    }

    QImage device;
};

TEST_P(Fitting, ShrinksThenCutsOnTheSideAwayFromTheAlignment)
{
    const FitCase& c = GetParam();
    QPainter painter(&device);
    ComponentPainter components(painter, unitsPerMicron);
    // A 17,198 box becomes 17198 × 1200 / 25400 = 812.5 units.
    const double width = c.boxWidth * unitsPerMicron;
    const auto fitted = components.fitted(component(), width, c.text);

    // Half a unit of slack covers rounding between the painter's measure and this one.
    EXPECT_LE(widthAt(fitted.pointSize, fitted.text), width + 0.5);
    // The floor is 6 points, or the case's own size when that is smaller, so a 5-point text stays
    // at 5.
    EXPECT_GE(fitted.pointSize, std::min(6.0, c.fontSize));
    EXPECT_LE(fitted.pointSize, c.fontSize);
    EXPECT_EQ(fitted.pointSize < c.fontSize, c.shrinks) << fitted.pointSize;
    if (!c.cut) {
        EXPECT_EQ(fitted.text, c.text);
        // Shrunk no further than it must: a tenth of a point more is too wide.
        if (c.shrinks) {
            EXPECT_GT(widthAt(fitted.pointSize + 0.1, c.text), width);
        }
        return;
    }
    // Cutting happens only at the floor size, after shrinking is exhausted.
    EXPECT_EQ(fitted.pointSize, std::min(6.0, c.fontSize));
    // At that size the uncut text really is too wide, so the cut was needed.
    EXPECT_GT(widthAt(fitted.pointSize, c.text), width);
    const QChar ellipsis(0x2026);
    const QString kept = QString(fitted.text).remove(ellipsis);
    if (c.alignment == TextAlignment::right) {
        EXPECT_TRUE(fitted.text.startsWith(ellipsis)) << fitted.text.toStdString();
        EXPECT_TRUE(c.text.endsWith(kept)) << fitted.text.toStdString();
    } else {
        EXPECT_TRUE(fitted.text.endsWith(ellipsis)) << fitted.text.toStdString();
        EXPECT_TRUE(c.text.startsWith(kept)) << fitted.text.toStdString();
    }
    // At least three characters of the original must survive the cut.
    EXPECT_GE(kept.size(), 3);
}

// The detail band's boxes are 17.198 mm wide.
INSTANTIATE_TEST_SUITE_P(
    Texts, Fitting,
    testing::Values(
        FitCase{"fits", "9,999.99", 17198, TextAlignment::right, 10, false, false},
        FitCase{"tensOfThousandsFit", "50,161.09", 17198, TextAlignment::right, 10, false, false},
        FitCase{"millionsShrink", "1,234,552.32", 17198, TextAlignment::right, 10, true, false},
        FitCase{"billionsShrinkFurther", "1,234,567,890.12", 17198, TextAlignment::right, 10, true,
                false},
        FitCase{"rightAlignedIsCutOnTheLeft", "1,000,000,000,000,000.00", 17198,
                TextAlignment::right, 10, true, true},
        FitCase{"leftAlignedIsCutOnTheRight", "1,000,000,000,000,000.00", 17198,
                TextAlignment::left, 10, true, true},
        FitCase{"centredIsCutOnTheRight", "1,000,000,000,000,000.00", 17198, TextAlignment::center,
                10, true, true},
        FitCase{"aSmallFontIsNeverEnlarged", "1,000,000,000.00", 10000, TextAlignment::right, 5,
                false, true}),
    testsupport::caseName);

} // namespace
