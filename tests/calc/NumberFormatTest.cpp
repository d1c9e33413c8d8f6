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
        PictureCase{"#,0.00", 1234.5L, "1,234.50"}, PictureCase{"#,0.00", 248.712L, "248.71"},
        PictureCase{"#,0.00", 0.125L, "0.13"},
        // The double nearest 2.675 lies below it; its 18 digits round down.
        PictureCase{"#,0.00", static_cast<double>(2.675), "2.67"},
        PictureCase{"#,0.00%", 6.125L, "6.13%"}, PictureCase{"#,0.00%", 6, "6.00%"},
        PictureCase{"#,0 months to pay", 45, "45 months to pay"},
        PictureCase{"#,0 months to pay", 1200, "1,200 months to pay"},
        PictureCase{"#,0.00", 0, "0.00"}, PictureCase{"#,0.00", -1234.567L, "-1,234.57"},
        PictureCase{"#,0.00", -0.001L, "0.00"}, PictureCase{"#,0.00", 999.995L, "1,000.00"},
        PictureCase{"#,0.00", 0.005L, "0.01"}, PictureCase{"#,0.00", 0.0049L, "0.00"},
        PictureCase{"#,0.00", 1e17L, "100,000,000,000,000,000.00"},
        PictureCase{"#,0.00", 1e19L, "1E19"}, PictureCase{"#,0.000", 9801.288L, "9,801.288"},
        PictureCase{"#0.000000", 40787, "40787.000000"},
        PictureCase{"#,##0.###", 1234.5L, "1,234.5"}, PictureCase{"#,##0.###", 1000, "1,000"},
        PictureCase{"#,##0.###", 0.0004L, "0"}, PictureCase{"#,##0.###", -2.25L, "-2.25"}));

INSTANTIATE_TEST_SUITE_P(PictureSyntax, FormatFloat,
                         testing::Values(PictureCase{"0.00;(0.00);zero", -5, "(5.00)"},
                                         PictureCase{"0.00;(0.00);zero", 0.001L, "zero"},
                                         PictureCase{"0.00;;zero", -5, "-5.00"},
                                         PictureCase{"'$'#,0.00", 1234.5L, "$1,234.50"},
                                         PictureCase{"\"#\"0", 7, "#7"},
                                         PictureCase{"000", 7, "007"}, PictureCase{"#.##", 1, "1"},
                                         PictureCase{"0.00E+00", 12345, "1.23E+04"},
                                         PictureCase{"0.0E-0", 0.00012L, "1.2E-4"},
                                         PictureCase{"", 2.5L, "2.5"}));

INSTANTIATE_TEST_SUITE_P(CommaLocale, FormatFloat,
                         testing::Values(PictureCase{"#,0.00", 1234.5L, "1.234,50", &comma},
                                         PictureCase{"#,0.00%", 6, "6,00%", &comma}));

struct TextCase {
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
    testing::Values(TextCase{248.712, "248.712"}, TextCase{50, "50"}, TextCase{0, "0"},
                    TextCase{-0.5, "-0.5"}, TextCase{0.1 + 0.2, "0.3"},
                    TextCase{999999999999999, "999999999999999"}, TextCase{1e15, "1E15"},
                    TextCase{1.23456789012346e17, "1.23456789012346E17"},
                    TextCase{123456789012345678.0, "1.23456789012346E17"}, TextCase{1e-6, "1E-6"},
                    TextCase{-1.2345e23, "-1.2345E23"}, TextCase{0.00001, "0.00001"},
                    TextCase{0.000012345, "0.000012345"}, TextCase{1234.5, "1234,5", &comma},
                    TextCase{1e-7, "1E-7", &comma}, TextCase{1.5e-7, "1,5E-7", &comma}));

} // namespace
