// Only the printed report loads Qt: the dynamic loader's own account
// (LD_DEBUG=libs) of every library a command loads, in every process it
// runs.
#include "AmortizeRun.h"
#include "CaseName.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// LD_DEBUG=libs makes the dynamic loader write a line for each library it loads to standard error,
// which loadsQt then searches.
testsupport::ProcessResult amortizeLoading(std::vector<std::string> arguments)
{
    testsupport::ProcessSetup setup;
    setup.environment = {"LD_DEBUG=libs"};
    return testsupport::amortize(std::move(arguments), setup);
}

bool loadsQt(const std::string& loaderAccount)
{
    // Any mention of a name containing "libQt" counts as Qt being loaded.
    return loaderAccount.find("libQt") != std::string::npos;
}

class QtFreeCommand : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(QtFreeCommand, LoadsNoQtLibrary)
{
    std::vector<std::string> arguments = GetParam();
    // The same start date is added to every command.
    arguments.insert(arguments.end(), {"--start", "2011-08-15"});
    const auto run = amortizeLoading(arguments);
    // Even --help and --version must exit with 0.
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(loadsQt(run.err)) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtFreeCommand,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--summary"},
                    std::vector<std::string>{"--json"}, std::vector<std::string>{"--yearly"},
                    std::vector<std::string>{"--afford", "450"},
                    std::vector<std::string>{"--term", "1200"}, std::vector<std::string>{"--help"},
                    std::vector<std::string>{"--version"}),
    [](const auto& info) {
        // The case name joins the alphanumeric characters of the arguments: {"--afford", "450"}
        // becomes "afford450", and the empty list becomes "schedule".
        std::string name;
        for (const auto& argument : info.param)
            for (char c : argument)
                if (std::isalnum(static_cast<unsigned char>(c)))
                    name += c;
        return name.empty() ? std::string("schedule") : name;
    });

// The check can see Qt where it is loaded.
TEST(QtFreeCommand, TheReportLoadsQt)
{
    testsupport::TempFolder folder;
    const auto run = amortizeLoading({"--start", "2011-08-15", "--report", folder.file("l.pdf")});
    EXPECT_EQ(run.status, 0);
    // The report must show "libQt" in the loader's lines, which proves the check can find Qt at
    // all.
    EXPECT_TRUE(loadsQt(run.err));
}

} // namespace
