// Every output of amortize recorded in golden/ before later changes must come
// out byte for byte the same: stdout, stderr and the exit status.
#include "AmortizeRun.h"
#include "CaseName.h"
#include "ProcessRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// name picks the recorded files: name.status, name.out and name.err under GOLDEN_DIR.
struct GoldenCase {
    std::string name;
    std::vector<std::string> arguments;
};

void PrintTo(const GoldenCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

std::string fileText(const std::string& path)
{
    // The file is read as binary so that bytes compare exactly; a file that cannot be opened
    // yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string goldenPath(const std::string& name, const char* extension)
{
    return std::string(GOLDEN_DIR) + "/" + name + extension;
}

std::vector<GoldenCase> readCases()
{
    std::vector<GoldenCase> cases;
    std::istringstream lines(fileText(GOLDEN_DIR "/cases.txt"));
    // Blank lines and lines starting with '#' are skipped; the first word is the case name and the
    // rest are arguments split on whitespace, so no argument can hold a space.
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        GoldenCase c;
        words >> c.name;
        for (std::string word; words >> word;)
            c.arguments.push_back(word);
        cases.push_back(std::move(c));
    }
    return cases;
}

class GoldenOutput : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOutput, IsUnchanged)
{
    const GoldenCase& c = GetParam();
    const std::string status = fileText(goldenPath(c.name, ".status"));
    // A missing status file reads as empty, which is taken to mean the case was never recorded.
    ASSERT_FALSE(status.empty()) << "not recorded: run tests/app/golden/record";
    std::vector<std::string> arguments{testsupport::amortizeProgram()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = testsupport::runProcess({arguments});
    // std::stoi stops at the line end that follows the recorded number.
    EXPECT_EQ(run.status, std::stoi(status));
    EXPECT_EQ(run.out, fileText(goldenPath(c.name, ".out")));
    EXPECT_EQ(run.err, fileText(goldenPath(c.name, ".err")));
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenOutput, testing::ValuesIn(readCases()),
                         testsupport::caseName);

TEST(GoldenOutput, CasesAreThere)
{
    // An unreadable or emptied cases.txt gives no cases; this check fails then, as it does for any
    // list shorter than 30.
    EXPECT_GE(readCases().size(), 30u);
}

} // namespace
