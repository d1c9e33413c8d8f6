/*
 * Pins down how IniFile reads one value. Each row of the IniFileRead table gives raw file bytes, a
 * section, a key and the value parse must return for that key. The rows cover trimming, quote
 * stripping, case of names, first-wins duplicates, line-break styles, a leading byte order mark,
 * and keys or sections that are absent, which read as empty. Separate tests check that parse keeps
 * only the keys asked for, and that load reads the bytes from disk and treats an absent file as
 * empty.
 */
#include "sponsor/IniFile.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sponsor {
namespace {

// One table row: the INI bytes, the section and key asked for, and the value expected back; an
// absent key must compare equal to an empty QByteArray.
struct IniCase : test::NamedCase {
    QByteArray file;
    QByteArray section;
    QByteArray key;
    QByteArray expected;
};

class IniFileRead : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniFileRead, GivesTheStoredValue)
{
    const IniCase& c = GetParam();
    // The key is passed as the only wanted key, so every row also goes through the key filtering
    // that IniFileKeys checks on its own.
    EXPECT_EQ(IniFile::parse(c.file, c.section, {c.key}).value(c.key), c.expected);
}

// Quotes are dropped only as one matching pair around the trimmed value. In innerQuotesStay only
// the outer pair goes, while a lone quote or a mismatched pair stays as written. A second section
// of the same name adds nothing, so in sectionOfTheNameAfterAnother the later ID_3 is not found.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniFileRead,
    ::testing::Values(
        IniCase{"plain", "[GENERAL]\nID_2=Acme Cars\n", "GENERAL", "ID_2", "Acme Cars"},
        IniCase{"blanksAroundNamesAndValuesDropped",
                "  [ GENERAL ]  \n\t ID_2 \t=  Acme  Cars \t\n", "GENERAL", "ID_2", "Acme  Cars"},
        IniCase{"onePairOfDoubleQuotesDropped", "[GENERAL]\nID_2=\" Acme \"\n", "GENERAL", "ID_2",
                " Acme "},
        IniCase{"onePairOfSingleQuotesDropped", "[GENERAL]\nID_2='Acme'\n", "GENERAL", "ID_2",
                "Acme"},
        IniCase{"quotesThatDoNotMatchStay", "[GENERAL]\nID_2=\"Acme'\n", "GENERAL", "ID_2",
                "\"Acme'"},
        IniCase{"innerQuotesStay", "[GENERAL]\nID_2=\"\"Acme\"\"\n", "GENERAL", "ID_2", "\"Acme\""},
        IniCase{"aLoneQuoteStays", "[GENERAL]\nID_2=\"\n", "GENERAL", "ID_2", "\""},
        IniCase{"sectionAndKeyNamesIgnoreCase", "[general]\nid_2=Acme\n", "GENERAL", "ID_2",
                "Acme"},
        IniCase{"valuesKeepTheirCase", "[GENERAL]\nECR=ecr\n", "GENERAL", "ECR", "ecr"},
        IniCase{"missingKey", "[GENERAL]\nID_2=Acme\n", "GENERAL", "ID_3", ""},
        IniCase{"missingSection", "[OTHER]\nID_2=Acme\n", "GENERAL", "ID_2", ""},
        IniCase{"keyOfAnotherSection", "[GENERAL]\n[OTHER]\nID_2=Acme\n", "GENERAL", "ID_2", ""},
        IniCase{"keyBeforeAnySection", "ID_2=Acme\n[GENERAL]\n", "GENERAL", "ID_2", ""},
        IniCase{"firstKeyWins", "[GENERAL]\nID_2=first\nID_2=second\n", "GENERAL", "ID_2", "first"},
        IniCase{"firstSectionWins", "[GENERAL]\nID_2=first\n[GENERAL]\nID_2=second\n", "GENERAL",
                "ID_2", "first"},
        IniCase{"valueHoldsEqualsSigns", "[GENERAL]\nID_3=http://x/?a=1&b=2\n", "GENERAL", "ID_3",
                "http://x/?a=1&b=2"},
        IniCase{"commentLinesSkipped", "[GENERAL]\n;ID_2=commented\nID_2=Acme\n", "GENERAL", "ID_2",
                "Acme"},
        IniCase{"aSemicolonInsideAValueStays", "[GENERAL]\nID_2=a ; b\n", "GENERAL", "ID_2",
                "a ; b"},
        IniCase{"CRLFLines", "[GENERAL]\r\nID_2=Acme\r\nID_3=x\r\n", "GENERAL", "ID_2", "Acme"},
        IniCase{"CRLines", "[GENERAL]\rID_2=Acme\rID_3=x", "GENERAL", "ID_3", "x"},
        IniCase{"lastLineWithoutAnEnd", "[GENERAL]\nID_2=Acme", "GENERAL", "ID_2", "Acme"},
        IniCase{"emptyValue", "[GENERAL]\nID_2=\n", "GENERAL", "ID_2", ""},
        IniCase{"UTF8ByteOrderMarkSkipped", "\xEF\xBB\xBF[GENERAL]\nID_2=Acme\n", "GENERAL", "ID_2",
                "Acme"},
        IniCase{"bytesAbove127Kept", "[GENERAL]\nID_2=\xBE\xFF\x80\n", "GENERAL", "ID_2",
                "\xBE\xFF\x80"},
        IniCase{"sectionHeaderWithoutItsBracket", "[GENERAL\nID_2=Acme\n", "GENERAL", "ID_2",
                "Acme"},
        IniCase{"emptyFile", "", "GENERAL", "ID_2", ""},
        IniCase{"sectionOfTheNameAfterAnother",
                "[GENERAL]\nID_2=first\n[OTHER]\nID_3=other\n[GENERAL]\nID_3=second\n", "GENERAL",
                "ID_3", ""},
        IniCase{"keyOfAnotherSectionOfTheSameLetters", "[GENERALS]\nID_2=Acme\n", "GENERAL", "ID_2",
                ""},
        IniCase{"keyWithoutAName", "[GENERAL]\n=Acme\n \t=Acme\n", "GENERAL", "", ""}),
    testsupport::caseName);

TEST(IniFileKeys, OnlyThoseAskedForAreKept)
{
    // The section is asked for in lower case and the file holds id_4 in lower case, so names match
    // without regard to case; ID_3 is in the file but was not asked for, so it reads as empty.
    const IniFile ini =
        IniFile::parse("[GENERAL]\nID_2=Acme\nID_3=x\nid_4=y\n", "general", {"ID_2", "ID_4"});
    EXPECT_EQ(ini.value("ID_2"), "Acme");
    EXPECT_EQ(ini.value("id_2"), "Acme");
    EXPECT_EQ(ini.value("ID_4"), "y");
    EXPECT_EQ(ini.value("ID_3"), "");
}

TEST(IniFileLoad, MissingFileReadsAsEmpty)
{
    QTemporaryDir folder;
    // The folder exists but the file was never written, so load has nothing to read.
    EXPECT_TRUE(
        IniFile::load(folder.filePath("CONFIG.INI"), "GENERAL", {"ID_2"}).value("ID_2").isEmpty());
}

TEST(IniFileLoad, ReadsTheFileBytes)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("CONFIG.INI"));
    // Opened without QIODevice::Text, so the CRLF line ends reach the disk as written and load has
    // to handle them itself.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[GENERAL]\r\nID_2=Acme\r\n");
    file.close();
    EXPECT_EQ(IniFile::load(file.fileName(), "GENERAL", {"ID_2"}).value("ID_2"), "Acme");
}

} // namespace
} // namespace sponsor
