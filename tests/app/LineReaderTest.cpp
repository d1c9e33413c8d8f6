// Lines as CSV counts them: a line end inside a quoted field belongs to the
// field, wherever the reader's blocks happen to cut the input.
#include "cli/LineReader.h"

#include "CaseName.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

// number is the line on which the record starts, and line ends inside quotes are counted, so the
// record after a two-line field skips a number; the defaulted == compares all three members.
struct ReadLine {
    std::uint64_t number;
    std::string text;
    bool tooLong = false;
    bool operator==(const ReadLine&) const = default;
};

// Text longer than 40 characters is cut, so a failing 70,000-byte line stays readable in the
// report.
void PrintTo(const ReadLine& line, std::ostream* out)
{
    *out << line.number << (line.tooLong ? " (too long) " : " ")
         << testing::PrintToString(line.text.size() > 40 ? line.text.substr(0, 40) + "..."
                                                         : line.text);
}

struct ReaderCase {
    std::string name;
    std::string input;
    std::vector<ReadLine> lines;
};

void PrintTo(const ReaderCase& c, std::ostream* out)
{
    *out << c.name;
}

// fflush moves stdio's buffered bytes into the file, and rewind puts the shared offset back to 0,
// before the reader reads the raw descriptor, which sees neither stdio's buffer nor its position.
std::vector<ReadLine> readAll(const std::string& input)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    EXPECT_TRUE(file);
    EXPECT_EQ(std::fwrite(input.data(), 1, input.size(), file.get()), input.size());
    std::fflush(file.get());
    std::rewind(file.get());
    cli::LineReader reader(fileno(file.get()));
    std::vector<ReadLine> lines;
    cli::LineReader::Line line;
    while (reader.next(line))
        lines.push_back({line.number, std::string(line.text), line.tooLong});
    // error() must still be 0 after the last line: end of input is not an error.
    EXPECT_EQ(reader.error(), 0);
    return lines;
}

class LineReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(LineReaderTest, ReadsTheLinesOfCsv)
{
    EXPECT_EQ(readAll(GetParam().input), GetParam().lines);
}

// 65,533 bytes and a line end: a quote opened at the last byte of the first
// block of 65,536 holds a line end in the second.
const std::string firstBlock = std::string(65533, 'x') + "\n\"";

INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    testing::Values(
        ReaderCase{"plain lines", "a,b\r\n1,2\n3", {{1, "a,b"}, {2, "1,2"}, {3, "3"}}},
        ReaderCase{"line end in quotes", "\"x\ny\",1\nz\n", {{1, "\"x\ny\",1"}, {3, "z"}}},
        ReaderCase{
            "several in one field", "1,\"\r\n\n\r\n\"\n2\n", {{1, "1,\"\r\n\n\r\n\""}, {5, "2"}}},
        ReaderCase{"doubled quote inside", "\"a\"\"\n\",b\nc\n", {{1, "\"a\"\"\n\",b"}, {3, "c"}}},
        ReaderCase{
            "closing quote before the line end", "\"a\"\"\"\nb\n", {{1, "\"a\"\"\""}, {2, "b"}}},
        ReaderCase{"quote inside an unquoted field", "ab\"c\nd\n", {{1, "ab\"c"}, {2, "d"}}},
        ReaderCase{"text after a closing quote", "\"a\"b\nc\n", {{1, "\"a\"b"}, {2, "c"}}},
        ReaderCase{"quote left open", "1\n\"a\nb", {{1, "1"}, {2, "\"a\nb"}}},
        ReaderCase{"quoted field across two blocks",
                   firstBlock + "ab\ncd\",e\nf\n",
                   {{1, std::string(65533, 'x')}, {2, "\"ab\ncd\",e"}, {4, "f"}}},
        ReaderCase{"too long with line ends in quotes",
                   "\"" + std::string(70000, 'x') + "\n" + std::string(70000, 'y') + "\",1\nz\n",
                   {{1, "", true}, {3, "z"}}}),
    testsupport::caseName);

} // namespace
