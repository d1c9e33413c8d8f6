// Text from arguments and files reaches the terminal only escaped: no escape
// sequence in a value, a path or a file name can act on it.
#include "AmortizeRun.h"
#include "CaseName.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using testsupport::amortize;

// True when the text holds a C0 control other than a line end, DEL, or a
// C1 control in its UTF-8 form.
bool holdsControls(const std::string& text)
{
    // Walks the text byte by byte, so a multi-byte UTF-8 character passes unless its lead byte is
    // 0xC2 and its second byte is below 0xA0. The i + 1 bound keeps a trailing 0xC2 from reading
    // past the end.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast to unsigned char makes bytes from 0x80 up compare as 128 to 255 instead of as
        // negative numbers.
        const auto byte = static_cast<unsigned char>(text[i]);
        // A tab counts as a control here, so a message that keeps a raw tab fails. Only '\n' is
        // let through, because the messages end in line breaks.
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
            return true;
        // Code points U+0080 to U+009F are encoded as 0xC2 followed by 0x80 to 0x9F. So "\xc2\x9b"
        // trips this check, while "\xc2\xa0" does not.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

// name labels the case and arguments go to amortize as they are. status is the exit code expected,
// and shown is a piece of text that standard error must contain.
struct EchoCase {
    std::string name;
    std::vector<std::string> arguments;
    int status;
    std::string shown;
};

// Labels each instance in the test output by its arguments, which printArguments joins with
// blanks.
void PrintTo(const EchoCase& c, std::ostream* out)
{
    testsupport::printArguments(c.arguments, out);
}

class OutsideText : public testing::TestWithParam<EchoCase> {};

// Each case makes three checks: the exit status, no raw control byte anywhere on standard error,
// and the escaped form of the value somewhere in it.
TEST_P(OutsideText, IsEscapedInMessages)
{
    const auto run = amortize(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    // Streaming run.err into the failure shows the whole message when a control byte slips
    // through.
    EXPECT_FALSE(holdsControls(run.err)) << run.err;
    EXPECT_NE(run.err.find(GetParam().shown), std::string::npos) << run.err;
}

// Expected texts double their backslashes, so "\\x1B" stands for the four visible characters the
// program prints, in upper-case hex. The C1 case expects each of its two bytes to be escaped on
// its own. Its literal is split after "\x9b" because a hex escape would otherwise swallow the
// digits that follow. The amount case expects a message that leaves the value out. The path cases
// end their match at ": ", before the reason the program gives after the path.
INSTANTIATE_TEST_SUITE_P(Cases, OutsideText,
                         testing::Values(EchoCase{"escape sequence in a date",
                                                  {"--start", "2011\x1b[2J"},
                                                  1,
                                                  "--start: not a date (YYYY-MM-DD): 2011\\x1B[2J"},
                                         EchoCase{"C1 control in a month",
                                                  {"--extra-month", "\xc2\x9b"
                                                                    "31m"},
                                                  1,
                                                  ": \\xC2\\x9B31m"},
                                         EchoCase{"DEL, a stray byte and a tab",
                                                  {"--extra-once-date", "\x7f\xff\t\\"},
                                                  1,
                                                  ": \\x7F\\xFF\\x09\\"},
                                         // Well-formed text that is no control stays as it is.
                                         EchoCase{"well-formed text",
                                                  {"--start", "\xc3\xa9t\xc3\xa9"},
                                                  1,
                                                  "(YYYY-MM-DD): \xc3\xa9t\xc3\xa9"},
                                         EchoCase{"escape sequence as an option",
                                                  {"--\x1b]0;owned\x07"},
                                                  2,
                                                  "unrecognized option '--\\x1B]0;owned\\x07'"},
                                         EchoCase{"escape sequence as an operand",
                                                  {"--summary", "\x1b[31m"},
                                                  2,
                                                  "extra operand '\\x1B[31m'"},
                                         EchoCase{
                                             "escape sequence as an amount",
                                             {"--amount", "\x1b[31m"},
                                             1,
                                             "--amount: ADVISORY : Not a valid numeric value."},
                                         EchoCase{"escape sequence in a report path",
                                                  {"--report", "/nonexistent-folder/\x1b[31m.pdf"},
                                                  1,
                                                  "--report: /nonexistent-folder/\\x1B[31m.pdf: "},
                                         EchoCase{"escape sequence in a workbook path",
                                                  {"--xlsx", "/nonexistent-folder/\x1b[31m.xlsx"},
                                                  1,
                                                  "--xlsx: /nonexistent-folder/\\x1B[31m.xlsx: "}),
                         testsupport::caseName);

// A file name can carry control bytes too. The template is written with an ESC byte in its name
// and a cut-off JSON body, so the error that quotes its path has to escape it.
TEST(OutsideText, FromATemplateNameIsEscaped)
{
    testsupport::TempFolder folder;
    const std::string damaged = folder.file("\x1b[2Jdamaged.rtm");
    // The body stops after a key and its colon, so reading it fails, and the message is expected
    // to give a line and a column.
    std::ofstream(damaged) << "{ \"format\": ";
    // --start and --report are given so the run gets as far as reading the template. Without
    // --report, --template alone is refused as wrong usage with status 2.
    const auto run = amortize(
        {"--start", "2011-08-15", "--report", folder.file("loan.pdf"), "--template", damaged});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(holdsControls(run.err)) << run.err;
    EXPECT_NE(run.err.find("amortize: --template: "), std::string::npos) << run.err;
    // The leading slash ties the match to the last part of the path, whose ESC must appear as
    // \x1B.
    EXPECT_NE(run.err.find("/\\x1B[2Jdamaged.rtm: line 1, column"), std::string::npos) << run.err;
}

} // namespace
