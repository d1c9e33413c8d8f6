#include "TestSupport.h"
#include "sponsor/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sponsor {
namespace {

struct IniCase {
    const char* name;
    QByteArray file;
    QByteArray section;
    QByteArray key;
    QByteArray expected;
};

void PrintTo(const IniCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniFileRead : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniFileRead, GivesTheStoredValue)
{
    const IniCase& c = GetParam();
    EXPECT_EQ(IniFile::parse(c.file).value(c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, IniFileRead,
    ::testing::Values(
        IniCase{"plain", "[GENERAL]\nID_2=Acme Cars\n", "GENERAL", "ID_2", "Acme Cars"},
        IniCase{"blanks around names and values dropped",
                "  [ GENERAL ]  \n\t ID_2 \t=  Acme  Cars \t\n", "GENERAL", "ID_2", "Acme  Cars"},
        IniCase{"one pair of double quotes dropped", "[GENERAL]\nID_2=\" Acme \"\n", "GENERAL",
                "ID_2", " Acme "},
        IniCase{"one pair of single quotes dropped", "[GENERAL]\nID_2='Acme'\n", "GENERAL",
                "ID_2", "Acme"},
        IniCase{"quotes that do not match stay", "[GENERAL]\nID_2=\"Acme'\n", "GENERAL", "ID_2",
                "\"Acme'"},
        IniCase{"inner quotes stay", "[GENERAL]\nID_2=\"\"Acme\"\"\n", "GENERAL", "ID_2",
                "\"Acme\""},
        IniCase{"a lone quote stays", "[GENERAL]\nID_2=\"\n", "GENERAL", "ID_2", "\""},
        IniCase{"section and key names ignore case", "[general]\nid_2=Acme\n", "GENERAL", "ID_2",
                "Acme"},
        IniCase{"values keep their case", "[GENERAL]\nECR=ecr\n", "GENERAL", "ECR", "ecr"},
        IniCase{"missing key", "[GENERAL]\nID_2=Acme\n", "GENERAL", "ID_3", ""},
        IniCase{"missing section", "[OTHER]\nID_2=Acme\n", "GENERAL", "ID_2", ""},
        IniCase{"key of another section", "[GENERAL]\n[OTHER]\nID_2=Acme\n", "GENERAL", "ID_2",
                ""},
        IniCase{"key before any section", "ID_2=Acme\n[GENERAL]\n", "GENERAL", "ID_2", ""},
        IniCase{"first key wins", "[GENERAL]\nID_2=first\nID_2=second\n", "GENERAL", "ID_2",
                "first"},
        IniCase{"first section wins", "[GENERAL]\nID_2=first\n[GENERAL]\nID_2=second\n",
                "GENERAL", "ID_2", "first"},
        IniCase{"value holds equals signs", "[GENERAL]\nID_3=http://x/?a=1&b=2\n", "GENERAL",
                "ID_3", "http://x/?a=1&b=2"},
        IniCase{"comment lines skipped", "[GENERAL]\n;ID_2=commented\nID_2=Acme\n", "GENERAL",
                "ID_2", "Acme"},
        IniCase{"a semicolon inside a value stays", "[GENERAL]\nID_2=a ; b\n", "GENERAL",
                "ID_2", "a ; b"},
        IniCase{"CR LF lines", "[GENERAL]\r\nID_2=Acme\r\nID_3=x\r\n", "GENERAL", "ID_2",
                "Acme"},
        IniCase{"CR lines", "[GENERAL]\rID_2=Acme\rID_3=x", "GENERAL", "ID_3", "x"},
        IniCase{"last line without an end", "[GENERAL]\nID_2=Acme", "GENERAL", "ID_2", "Acme"},
        IniCase{"empty value", "[GENERAL]\nID_2=\n", "GENERAL", "ID_2", ""},
        IniCase{"UTF-8 byte order mark skipped", "\xEF\xBB\xBF[GENERAL]\nID_2=Acme\n",
                "GENERAL", "ID_2", "Acme"},
        IniCase{"bytes above 127 kept", "[GENERAL]\nID_2=\xBE\xFF\x80\n", "GENERAL", "ID_2",
                "\xBE\xFF\x80"},
        IniCase{"section header without its bracket", "[GENERAL\nID_2=Acme\n", "GENERAL",
                "ID_2", "Acme"},
        IniCase{"empty file", "", "GENERAL", "ID_2", ""}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(IniFileLoad, MissingFileReadsAsEmpty)
{
    QTemporaryDir folder;
    EXPECT_TRUE(IniFile::load(folder.filePath("CONFIG.INI")).value("GENERAL", "ID_2").isEmpty());
}

TEST(IniFileLoad, ReadsTheFileBytes)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("CONFIG.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[GENERAL]\r\nID_2=Acme\r\n");
    file.close();
    EXPECT_EQ(IniFile::load(file.fileName()).value("GENERAL", "ID_2"), "Acme");
}

} // namespace
} // namespace sponsor
