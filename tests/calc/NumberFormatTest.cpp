#include "calc/NumberFormat.h"

#include "CaseName.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <string>

namespace {

using calc::FormatSettings;

const FormatSettings dot{".", ",", "/"};
const FormatSettings comma{",", ".", "."};

struct PictureCase {
    std::string name;
    std::string picture;
    long double value;
    std::string expected;
    const FormatSettings* settings = &dot;
};

void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << std::setprecision(10) << static_cast<double>(c.value) << " as ";
    testsupport::printCaseName(c.picture, out);
}

class FormatFloat : public testing::TestWithParam<PictureCase> {};

TEST_P(FormatFloat, FormatsByPicture)
{
    const PictureCase& c = GetParam();
    EXPECT_EQ(calc::formatFloat(c.picture, c.value, *c.settings), c.expected)
        << c.picture << " with " << static_cast<double>(c.value);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramPictures, FormatFloat,
    testing::Values(
        PictureCase{"thousands", "#,0.00", 1234.5L, "1,234.50"},
        PictureCase{"rounds down", "#,0.00", 248.712L, "248.71"},
        PictureCase{"half rounds up", "#,0.00", 0.125L, "0.13"},
        // The double nearest 2.675 lies below it; its 18 digits round down.
        PictureCase{"double below the half", "#,0.00", static_cast<double>(2.675), "2.67"},
        PictureCase{"percent", "#,0.00%", 6.125L, "6.13%"},
        PictureCase{"whole percent", "#,0.00%", 6, "6.00%"},
        PictureCase{"months", "#,0 months to pay", 45, "45 months to pay"},
        PictureCase{"months in thousands", "#,0 months to pay", 1200, "1,200 months to pay"},
        PictureCase{"zero", "#,0.00", 0, "0.00"},
        PictureCase{"negative", "#,0.00", -1234.567L, "-1,234.57"},
        PictureCase{"negative rounding to zero", "#,0.00", -0.001L, "0.00"},
        PictureCase{"carries into the thousands", "#,0.00", 999.995L, "1,000.00"},
        PictureCase{"half a cent", "#,0.00", 0.005L, "0.01"},
        PictureCase{"under half a cent", "#,0.00", 0.0049L, "0.00"},
        PictureCase{"eighteen digits", "#,0.00", 1e17L, "100,000,000,000,000,000.00"},
        PictureCase{"beyond eighteen digits", "#,0.00", 1e19L, "1E19"},
        PictureCase{"three decimals", "#,0.000", 9801.288L, "9,801.288"},
        PictureCase{"six decimals", "#0.000000", 40787, "40787.000000"},
        PictureCase{"optional decimals", "#,##0.###", 1234.5L, "1,234.5"},
        PictureCase{"optional decimals unused", "#,##0.###", 1000, "1,000"},
        PictureCase{"optional decimals rounded away", "#,##0.###", 0.0004L, "0"},
        PictureCase{"optional decimals negative", "#,##0.###", -2.25L, "-2.25"}),
    testsupport::caseName);

INSTANTIATE_TEST_SUITE_P(
    PictureSyntax, FormatFloat,
    testing::Values(PictureCase{"negative section", "0.00;(0.00);zero", -5, "(5.00)"},
                    PictureCase{"zero section", "0.00;(0.00);zero", 0.001L, "zero"},
                    PictureCase{"empty negative section", "0.00;;zero", -5, "-5.00"},
                    PictureCase{"single quotes", "'$'#,0.00", 1234.5L, "$1,234.50"},
                    PictureCase{"double quotes", "\"#\"0", 7, "#7"},
                    PictureCase{"leading zeros", "000", 7, "007"},
                    PictureCase{"no digit required", "#.##", 1, "1"},
                    PictureCase{"exponent with its sign", "0.00E+00", 12345, "1.23E+04"},
                    PictureCase{"exponent sign only when negative", "0.0E-0", 0.00012L, "1.2E-4"},
                    PictureCase{"empty picture", "", 2.5L, "2.5"}),
    testsupport::caseName);

INSTANTIATE_TEST_SUITE_P(CommaLocale, FormatFloat,
                         testing::Values(PictureCase{"thousands", "#,0.00", 1234.5L, "1.234,50",
                                                     &comma},
                                         PictureCase{"percent", "#,0.00%", 6, "6,00%", &comma}),
                         testsupport::caseName);

struct TextCase {
    std::string name;
    double value;
    std::string expected;
    const FormatSettings* settings = &dot;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << std::setprecision(17) << c.value;
}

class FloatToText : public testing::TestWithParam<TextCase> {};

TEST_P(FloatToText, WritesTheTableTextForm)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(calc::floatToText(c.value, *c.settings), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToText,
    testing::Values(TextCase{"decimals", 248.712, "248.712"}, TextCase{"whole", 50, "50"},
                    TextCase{"zero", 0, "0"}, TextCase{"negative", -0.5, "-0.5"},
                    TextCase{"fifteen significant digits", 0.1 + 0.2, "0.3"},
                    TextCase{"fifteen digits", 999999999999999, "999999999999999"},
                    TextCase{"sixteen digits", 1e15, "1E15"},
                    TextCase{"exponent", 1.23456789012346e17, "1.23456789012346E17"},
                    TextCase{"exponent rounded", 123456789012345678.0, "1.23456789012346E17"},
                    TextCase{"small exponent", 1e-6, "1E-6"},
                    TextCase{"negative with exponent", -1.2345e23, "-1.2345E23"},
                    TextCase{"five decimal places", 0.00001, "0.00001"},
                    TextCase{"nine decimal places", 0.000012345, "0.000012345"},
                    TextCase{"comma", 1234.5, "1234,5", &comma},
                    TextCase{"comma with small exponent", 1e-7, "1E-7", &comma},
                    TextCase{"comma with exponent and decimals", 1.5e-7, "1,5E-7", &comma}),
    testsupport::caseName);

} // namespace
