/*
 * Tests loading, checking and saving report templates. They cover the shipped template's page,
 * bands and components, a save-and-load round trip, and the refusal of damaged files with a
 * message that starts with the path. Save tests build regular files, symlinks, named pipes and
 * folders with POSIX calls in a temporary folder. They check that only regular files are replaced,
 * that links and modes stay, and that no stray file is left, even when a size limit makes the
 * write fail. Damaged-file cases edit the shipped bytes by plain text replacement, so each depends
 * on the shipped file's exact spelling.
 */
#include "output/ReportTemplate.h"

#include "CaseName.h"
#include "FileSizeLimit.h"
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace output;

namespace {

ReportLayout shippedLayout()
{
    auto result = loadTemplateFile(shippedTemplatePath());
    // The load error is reported as a failure first, so its reason shows before std::get throws on
    // a TemplateError.
    if (auto* error = std::get_if<TemplateError>(&result))
        ADD_FAILURE() << error->message().toStdString();
    return std::get<ReportLayout>(result);
}

QByteArray shippedBytes()
{
    QFile file(shippedTemplatePath());
    // A failed open is recorded, and readAll then returns empty bytes, so later comparisons fail
    // instead of aborting.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT in a void helper returns only from the helper; the calling test goes on. The write's
    // result is not checked.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable path gives empty bytes, which then simply compare unequal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ShippedTemplate, HasTheLetterPageAndTheThreeBands)
{
    // Sizes are in thousandths of a millimetre: 215900 is 215.9 mm. The header has 29 components
    // and the detail band 7, 36 in all, a count that withComponents relies on.
    const ReportLayout layout = shippedLayout();
    EXPECT_EQ(layout.page.paperName, "Letter");
    EXPECT_EQ(layout.page.paperSizeCode, 1);
    EXPECT_EQ(layout.page.orientation, PageOrientation::portrait);
    EXPECT_EQ(layout.page.paperSize, QSize(215900, 279401));
    EXPECT_EQ(layout.page.margins, QMargins(6350, 6350, 6350, 6350));
    EXPECT_EQ(layout.page.documentName, "Report");
    EXPECT_EQ(layout.band(BandKind::header).height, 58473);
    EXPECT_EQ(layout.band(BandKind::detail).height, 6350);
    EXPECT_EQ(layout.band(BandKind::footer).height, 13229);
    EXPECT_EQ(layout.band(BandKind::header).components.size(), 29u);
    EXPECT_EQ(layout.band(BandKind::detail).components.size(), 7u);
    EXPECT_TRUE(layout.band(BandKind::footer).components.empty());
}

// content is the label's text for a label and the field name for any other kind.
struct ShippedComponent {
    const char* name;
    const char* userName;
    QRect bounds;
    const char* content; // label text or field
    TextAlignment alignment;
    const char* displayFormat;
};

void PrintTo(const ShippedComponent& c, std::ostream* out)
{
    *out << c.name;
}

class ShippedComponents : public testing::TestWithParam<ShippedComponent> {};

TEST_P(ShippedComponents, SitWhereTheyPrint)
{
    const auto& expected = GetParam();
    const ReportLayout layout = shippedLayout();
    // find returns nullptr for an unknown name; the ASSERT stops the test before the pointer is
    // used.
    const ReportComponent* c = layout.find(expected.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->userName, expected.userName);
    EXPECT_EQ(c->bounds, expected.bounds);
    EXPECT_EQ(c->alignment, expected.alignment);
    // Labels must size themselves to their text and fields must not; displayFormat is checked for
    // fields only.
    if (c->kind == ComponentKind::label) {
        EXPECT_EQ(c->text, expected.content);
        EXPECT_TRUE(c->autoSize);
    } else {
        EXPECT_EQ(c->field, expected.content);
        EXPECT_EQ(c->displayFormat, expected.displayFormat);
        EXPECT_FALSE(c->autoSize);
    }
}

// The names are copied as the file holds them, and a component's name and userName need not match;
// bounds are left, top, width and height within the band.
INSTANTIATE_TEST_SUITE_P(Layout, ShippedComponents,
                         testing::Values(ShippedComponent{"pplblInterestRate",
                                                          "lblInterestRate",
                                                          {43180, 24077, 26712, 3979},
                                                          "lblInterestRate",
                                                          TextAlignment::left,
                                                          ""},
                                         ShippedComponent{"pplblLoanTerm",
                                                          "lblAutoLoanAmt1",
                                                          {43180, 19314, 26723, 3969},
                                                          "lblAutoLoanAmt1",
                                                          TextAlignment::left,
                                                          ""},
                                         ShippedComponent{"pplblDownPay",
                                                          "lblAutoLoanAmt3",
                                                          {121179, 13758, 26723, 3969},
                                                          "lblAutoLoanAmt3",
                                                          TextAlignment::left,
                                                          ""},
                                         ShippedComponent{"ppLabel15",
                                                          "Label15",
                                                          {4763, 34396, 36777, 3969},
                                                          "Total Interest to be Paid",
                                                          TextAlignment::left,
                                                          ""},
                                         ShippedComponent{"ppLabel18",
                                                          "Label18",
                                                          {90752, 23283, 20743, 4022},
                                                          "Sales Tax(%)",
                                                          TextAlignment::left,
                                                          ""},
                                         ShippedComponent{"ppLabel10",
                                                          "Label10",
                                                          {57319, 1852, 24003, 5842},
                                                          "[HEADER]",
                                                          TextAlignment::center,
                                                          ""},
                                         ShippedComponent{"ppDBText1",
                                                          "DBText1",
                                                          {4763, 0, 19844, 3969},
                                                          "DATE",
                                                          TextAlignment::left,
                                                          ""},
                                         ShippedComponent{"ppDBText5",
                                                          "DBText5",
                                                          {87577, 0, 17198, 3969},
                                                          "TOTAL_INTEREST",
                                                          TextAlignment::right,
                                                          "#,0.00"}),
                         testsupport::caseName);

TEST(ShippedTemplate, TitleIsFourteenPointBoldAndLinesAreThreeQuarterPoint)
{
    const ReportLayout layout = shippedLayout();
    // Fonts compare by family, point size and bold flag.
    EXPECT_EQ(layout.find("ppLabel10")->font, (ReportFont{"Arial", 14, true}));
    EXPECT_EQ(layout.find("ppDBText2")->font, (ReportFont{"Arial", 10, false}));
    for (const char* name : {"ppLine1", "ppLine2"}) {
        EXPECT_EQ(layout.find(name)->kind, ComponentKind::line);
        EXPECT_DOUBLE_EQ(layout.find(name)->lineWeight, 0.75);
    }
    EXPECT_EQ(layout.find("ppLine1")->bounds, QRect(3175, 5292, 124090, 1058));
    // bandOf is dereferenced without a check, since the line is known to exist.
    EXPECT_EQ(*layout.bandOf("ppLine1"), BandKind::detail);
}

TEST(TemplateFile, RoundTripKeepsEveryProperty)
{
    // Every kind of change is made before saving: page orientation and copies, a label with
    // quotes, accents and a fractional font size, a vertical line, and a new display format. A
    // property the file format dropped would make the loaded layout unequal.
    ReportLayout layout = shippedLayout();
    layout.page.orientation = PageOrientation::landscape;
    layout.page.copies = 3;
    ReportComponent label;
    label.name = "ppLabel20";
    label.userName = "Label20";
    label.bounds = QRect(1000, 2000, 3000, 4000);
    label.text = QString::fromUtf8("Prêt \"auto\" – 10 €");
    label.font = ReportFont{"DejaVu Serif", 11.5, true};
    label.alignment = TextAlignment::right;
    layout.band(BandKind::footer).components.push_back(label);
    ReportComponent line;
    line.kind = ComponentKind::line;
    line.name = "ppLine3";
    line.userName = "Line3";
    line.bounds = QRect(0, 0, 500, 9000);
    line.orientation = LineOrientation::vertical;
    line.lineWeight = 2;
    layout.band(BandKind::footer).components.push_back(line);
    layout.find("ppDBText3")->displayFormat = "#,0.000";

    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization.rtm");
    // An empty result means success, so ASSERT_FALSE passes only when nothing went wrong.
    ASSERT_FALSE(saveTemplateFile(layout, path));
    auto loaded = loadTemplateFile(path);
    ASSERT_TRUE(std::holds_alternative<ReportLayout>(loaded))
        << std::get<TemplateError>(loaded).message().toStdString();
    EXPECT_EQ(std::get<ReportLayout>(loaded), layout);
}

TEST(TemplateFile, ReadsFromAnyDevice)
{
    QByteArray bytes = shippedBytes();
    // The buffer reads the bytes in place, and readTemplate must give the same layout as loading
    // from the path.
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    auto result = readTemplate(buffer);
    ASSERT_TRUE(std::holds_alternative<ReportLayout>(result));
    EXPECT_EQ(std::get<ReportLayout>(result), shippedLayout());
}

TEST(TemplateFile, SaveReplacesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization.rtm");
    // A file is already there, so the save must replace it. Afterwards its bytes equal
    // templateBytes' serialization, and only one entry remains, counting hidden ones, so no
    // temporary file is left.
    writeFile(path, "old");
    ASSERT_FALSE(saveTemplateFile(shippedLayout(), path));
    EXPECT_EQ(readFile(path), templateBytes(shippedLayout()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(TemplateFile, SaveIntoAMissingFolderFailsNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gone/Amortization.rtm");
    const auto error = saveTemplateFile(shippedLayout(), path);
    ASSERT_TRUE(error);
    // The message must begin with the path, so the user can tell which file failed.
    EXPECT_TRUE(error->message().startsWith(path)) << error->message().toStdString();
}

// The template is saved by the rule of every user file: a link is followed
// and its target replaced, permissions are kept, and what is no regular file
// is refused without being opened (a named pipe would wait for a reader).
enum class TemplateTarget { regularFile, symlink, fifo, symlinkToFifo, folder };

struct TemplateSaveCase {
    const char* name;
    TemplateTarget target;
    // A non-null refusal must be found in the message; nullptr marks a target that must be
    // overwritten.
    const char* refusal; // part of the message; nullptr when the save succeeds
};

void PrintTo(const TemplateSaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class TemplateSave : public testing::TestWithParam<TemplateSaveCase> {};

// Makes what the case names at dir/Amortization.rtm, the files private to the
// owner and the group so that a kept mode shows.
void prepareTarget(const QTemporaryDir& dir, TemplateTarget target)
{
    // encodeName gives the path in the local 8-bit encoding that the POSIX calls take.
    const QByteArray path = QFile::encodeName(dir.filePath("Amortization.rtm"));
    const QByteArray elsewhere = QFile::encodeName(dir.filePath("mine.rtm"));
    switch (target) {
    case TemplateTarget::regularFile:
        writeFile(dir.filePath("Amortization.rtm"), "old");
        // Mode 0640 differs from a usual default, so the test can see whether the save keeps it.
        ASSERT_EQ(::chmod(path.constData(), 0640), 0);
        break;
    case TemplateTarget::symlink:
        writeFile(dir.filePath("mine.rtm"), "old");
        ASSERT_EQ(::chmod(elsewhere.constData(), 0640), 0);
        // The link's target is relative, so it resolves to mine.rtm in the same folder as the
        // link.
        ASSERT_EQ(::symlink("mine.rtm", path.constData()), 0);
        break;
    case TemplateTarget::fifo:
        // mkfifo only creates the pipe; nothing opens it, so preparing the target does not block.
        ASSERT_EQ(::mkfifo(path.constData(), 0640), 0);
        break;
    case TemplateTarget::symlinkToFifo:
        ASSERT_EQ(::mkfifo(elsewhere.constData(), 0640), 0);
        ASSERT_EQ(::symlink("mine.rtm", path.constData()), 0);
        break;
    case TemplateTarget::folder:
        ASSERT_TRUE(QDir(dir.path()).mkdir("Amortization.rtm"));
        break;
    }
}

mode_t modeOf(const QString& path, bool followLink)
{
    // Returns 0 when the path cannot be examined. lstat describes a link itself, while stat
    // follows it to its target.
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLink ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        return 0;
    return status.st_mode;
}

TEST_P(TemplateSave, ReplacesARegularFileAndRefusesTheRest)
{
    const TemplateSaveCase& c = GetParam();
    QTemporaryDir dir;
    prepareTarget(dir, c.target);
    const QString path = dir.filePath("Amortization.rtm");
    // QDir::System is included so that pipes and links are listed too; a leftover temporary file
    // or a replaced link would change the list.
    const QStringList before =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const mode_t linkMode = modeOf(path, false);
    const mode_t targetMode = modeOf(path, true);

    const auto error = saveTemplateFile(shippedLayout(), path);

    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              before)
        << "nothing added, nothing left behind";
    // st_mode holds the file type as well as the permissions, so a link turned into a regular
    // file, or a pipe replaced, changes it.
    EXPECT_EQ(modeOf(path, false), linkMode) << "a link stays a link, a pipe a pipe";
    EXPECT_EQ(modeOf(path, true), targetMode) << "permissions kept";
    // A refused save must name the path and say why; the checks above already showed that nothing
    // on disk changed.
    if (c.refusal) {
        ASSERT_TRUE(error) << "saved over " << c.name;
        EXPECT_TRUE(error->message().startsWith(path)) << error->message().toStdString();
        EXPECT_TRUE(error->message().contains(c.refusal)) << error->message().toStdString();
        return;
    }
    ASSERT_FALSE(error) << error->message().toStdString();
    EXPECT_EQ(readFile(path), templateBytes(shippedLayout()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TemplateSave,
    testing::Values(TemplateSaveCase{"RegularFile", TemplateTarget::regularFile, nullptr},
                    TemplateSaveCase{"Symlink", TemplateTarget::symlink, nullptr},
                    TemplateSaveCase{"Fifo", TemplateTarget::fifo, "is a named pipe"},
                    TemplateSaveCase{"SymlinkToFifo", TemplateTarget::symlinkToFifo,
                                     "a named pipe, not a regular file"},
                    TemplateSaveCase{"Folder", TemplateTarget::folder, "is a folder"}),
    testsupport::caseName);

using testsupport::FileSizeLimit;

TEST(TemplateFile, AFailedWriteLeavesTheOldTemplateWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization.rtm");
    // The file starts as the shipped bytes, and the layout is then changed, so a partial or
    // complete overwrite would be seen.
    writeFile(path, shippedBytes());
    ReportLayout changed = shippedLayout();
    changed.find("ppLabel10")->text = "Changed";
    std::optional<TemplateError> error;
    {
        // The inner block ends the limit's lifetime before the file is read back; the save made
        // within it must fail.
        FileSizeLimit limit(100);
        error = saveTemplateFile(changed, path);
    }
    EXPECT_TRUE(error);
    EXPECT_EQ(readFile(path), shippedBytes());
    // One entry left means the failed save removed whatever it wrote beside the template.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// damage maps the shipped bytes to the broken ones, complaint must appear in the message, and
// placeKnown says whether the error is expected to carry a line number.
struct DamagedTemplate {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
    const char* complaint;
    bool placeKnown;
};

void PrintTo(const DamagedTemplate& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedTemplates : public testing::TestWithParam<DamagedTemplate> {};

TEST_P(DamagedTemplates, AreRefusedWithTheFileAndWhatIsWrong)
{
    const auto& damaged = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization.rtm");
    writeFile(path, damaged.damage(shippedBytes()));
    const auto result = loadTemplateFile(path);
    ASSERT_TRUE(std::holds_alternative<TemplateError>(result));
    const TemplateError& error = std::get<TemplateError>(result);
    const QString message = error.message();
    EXPECT_TRUE(message.startsWith(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(damaged.complaint)) << message.toStdString();
    // Errors in the JSON syntax have a line; errors in a well-formed file's content do not, so
    // line stays 0.
    EXPECT_EQ(error.line > 0, damaged.placeKnown) << message.toStdString();
    for (const QChar c : message)
        EXPECT_NE(c.category(), QChar::Other_Control) << message.toStdString();
    // Rules out numbers printed as exponents, such as a limit of 2000000 written as 2e+06.
    EXPECT_FALSE(message.contains("e+")) << message.toStdString();
}

// The shipped template with labels added to its empty footer until it holds
// a number of components.
QByteArray withComponents(QByteArray bytes, int count)
{
    QByteArray labels;
    // The shipped file already holds 36 components, so i from 36 to count - 1 adds count - 36
    // labels, making count in all; only the first label has no leading comma.
    for (int i = 36; i < count; ++i)
        labels += QByteArray(i > 36 ? ", " : "") + "{\"type\": \"label\", \"name\": \"extra" +
                  QByteArray::number(i) +
                  "\", \"left\": 0, \"top\": 0, \"width\": 1000, \"height\": 1000, "
                  "\"font\": {\"family\": \"Arial\", \"size\": 10, \"bold\": false}, "
                  "\"alignment\": \"left\", \"text\": \"x\", \"autoSize\": false}";
    // The footer's list is the only empty one in the shipped file, so the labels land there.
    return bytes.replace("\"components\": []", "\"components\": [" + labels + "]");
}

QByteArray replaced(QByteArray bytes, const char* before, const char* after)
{
    // QByteArray::replace changes every occurrence; bytes is a copy, so the caller's bytes stay as
    // they were.
    return bytes.replace(before, after);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTemplates,
    testing::Values(
        DamagedTemplate{"empty", [](QByteArray) { return QByteArray(); }, "", true},
        DamagedTemplate{"truncated", [](QByteArray b) { return b.left(b.size() / 2); }, "", true},
        DamagedTemplate{"text", [](QByteArray) { return QByteArray("Report1: Letter\n"); }, "",
                        true},
        DamagedTemplate{"binary", [](QByteArray) { return QByteArray("\x00\xff\xfe\x01", 4); }, "",
                        true},
        DamagedTemplate{
            "missing comma",
            [](QByteArray b) { return replaced(b, "\"version\": 1,", "\"version\": 1"); },
            "line 4, column 3: unterminated object", true},
        DamagedTemplate{"a list", [](QByteArray) { return QByteArray("[1, 2]"); },
                        "not a report template", false},
        DamagedTemplate{
            "another format",
            [](QByteArray b) { return replaced(b, "Calvorin report template", "Spreadsheet"); },
            "not a report template", false},
        DamagedTemplate{
            "newer version",
            [](QByteArray b) { return replaced(b, "\"version\": 1", "\"version\": 2"); },
            "version 2", false},
        DamagedTemplate{"unknown field",
                        [](QByteArray b) { return replaced(b, "\"BALANCE\"", "\"SALDO\""); },
                        "detail band, component 6: \"SALDO\" is not a field", false},
        DamagedTemplate{
            "height as text",
            [](QByteArray b) { return replaced(b, "\"height\": 58473", "\"height\": \"58473\""); },
            "header band: \"height\" must be a number", false},
        DamagedTemplate{
            "fractional position",
            [](QByteArray b) { return replaced(b, "\"left\": 57319", "\"left\": 57319.5"); },
            "whole number", false},
        DamagedTemplate{
            "negative width",
            [](QByteArray b) { return replaced(b, "\"width\": 24003", "\"width\": -1"); },
            "\"width\" must lie between", false},
        DamagedTemplate{"no detail height",
                        [](QByteArray b) {
                            // An empty detail band: with components it would
                            // take their height.
                            const qsizetype from = b.indexOf("\"height\": 6350");
                            // Everything from the detail height up to the footer key is replaced,
                            // dropping the detail band's components as well, so the band cannot
                            // take their height.
                            const qsizetype to = b.indexOf("\"footer\"");
                            return b.replace(from, to - from,
                                             "\"height\": 0, \"components\": []},\n");
                        },
                        "detail band has no height", false},
        DamagedTemplate{
            "bands taller than the page",
            [](QByteArray b) { return replaced(b, "\"height\": 58473", "\"height\": 258473"); },
            "do not fit on one page", false},
        DamagedTemplate{"name used twice",
                        [](QByteArray b) { return replaced(b, "\"ppLabel11\"", "\"ppLabel10\""); },
                        "\"ppLabel10\" is used twice", false},
        DamagedTemplate{"component missing a key",
                        [](QByteArray b) { return replaced(b, "\"text\": \"Loan Term\", ", ""); },
                        "\"text\" is missing", false},
        DamagedTemplate{"unknown component type",
                        [](QByteArray b) {
                            // Both the type and the name are matched, so only ppLine2's type
                            // changes.
                            return replaced(b, "\"type\": \"line\", \"name\": \"ppLine2\"",
                                            "\"type\": \"shape\", \"name\": \"ppLine2\"");
                        },
                        "\"type\" must be one of", false},
        DamagedTemplate{"another pipeline",
                        [](QByteArray b) { return replaced(b, "ppDBPipeline1", "ppDBPipeline2"); },
                        "ppDBPipeline2", false},
        DamagedTemplate{
            "a limit in plain figures",
            [](QByteArray b) { return replaced(b, "\"width\": 24003", "\"width\": 3000000"); },
            "\"width\" must lie between 0 and 2,000,000", false},
        DamagedTemplate{"a text past its limit",
                        [](QByteArray b) {
                            // 10001 characters is one more than the limit of 10,000.
                            return replaced(b, "\"[HEADER]\"",
                                            "\"" + QByteArray(10001, 'x') + "\"");
                        },
                        "longer than 10,000 characters", false},
        DamagedTemplate{"an escape sequence in a field",
                        [](QByteArray b) {
                            // The field holds terminal control codes; the message must show each
                            // one as \x followed by two hex digits, and no raw code may remain.
                            return replaced(b, "\"BALANCE\"", "\"\\u001b[2J\\u001b]0;x\\u0007\"");
                        },
                        "\"\\x1B[2J\\x1B]0;x\\x07\" is not a field", false},
        DamagedTemplate{"a line break and a direction override in a name used twice",
                        [](QByteArray b) {
                            return replaced(replaced(b, "\"ppLabel11\"", "\"a\\nADVISORY\\u202e\""),
                                            "\"ppLabel13\"", "\"a\\nADVISORY\\u202e\"");
                        },
                        "\"a\\x0AADVISORY\\u202E\" is used twice", false},
        DamagedTemplate{"more than a thousand components",
                        [](QByteArray b) { return withComponents(b, 1001); },
                        "footer band: the template has more than 1,000 components", false},
        DamagedTemplate{"margins fill the paper",
                        [](QByteArray b) {
                            // Only the page margins have a left followed by a top, and a left
                            // margin of 215900 equals the paper's width.
                            return replaced(b, "\"left\": 6350, \"top\"",
                                            "\"left\": 215900, \"top\"");
                        },
                        "no room", false}),
    testsupport::caseName);

TEST(TemplateFile, AThousandComponentsLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization.rtm");
    writeFile(path, withComponents(shippedBytes(), 1000));
    const auto result = loadTemplateFile(path);
    ASSERT_TRUE(std::holds_alternative<ReportLayout>(result))
        << std::get<TemplateError>(result).message().toStdString();
    // A total of exactly 1000 is allowed: 1000 - 36 = 964 labels sit in the footer, while 1001 is
    // refused.
    EXPECT_EQ(std::get<ReportLayout>(result).band(BandKind::footer).components.size(), 964u);
}

// As a designer that let bands shrink saved them: the rows would print over
// one another.
TEST(TemplateFile, ABandShorterThanItsComponentsTakesTheirHeight)
{
    // Setting the detail band to 2000 makes it shorter than its components; loading must raise it
    // back to 6350, the height they take.
    const QByteArray bytes =
        QByteArray(shippedBytes()).replace("\"height\": 6350", "\"height\": 2000");
    const auto result = parseTemplate(bytes);
    ASSERT_TRUE(std::holds_alternative<ReportLayout>(result));
    EXPECT_EQ(std::get<ReportLayout>(result).band(BandKind::detail).height, 6350);
}

TEST(TemplateError, SpellsOutControlCharactersOfTheFileAndItsName)
{
    const TemplateError error{QString::fromUtf8("/tmp/a\x1b[31mb.rtm"), 2, 5,
                              QString::fromUtf8("\"x\ry\u2067\" is not a field")};
    EXPECT_EQ(error.message().toStdString(),
              "/tmp/a\\x1B[31mb.rtm: line 2, column 5: \"x\\x0Dy\\u2067\" is not a field");
}

TEST(TemplateFile, AFolderOrAHugeFileIsRefused)
{
    QTemporaryDir dir;
    // Loading a folder must be refused by name, not read.
    const auto folder = loadTemplateFile(dir.path());
    ASSERT_TRUE(std::holds_alternative<TemplateError>(folder));
    EXPECT_TRUE(std::get<TemplateError>(folder).message().contains("folder"));

    const QString huge = dir.filePath("huge.rtm");
    // One byte over maxTemplateBytes must be refused as too large; spaces make the content valid
    // whitespace, so only the size can be blamed.
    writeFile(huge, QByteArray(maxTemplateBytes + 1, ' '));
    const auto tooLarge = loadTemplateFile(huge);
    ASSERT_TRUE(std::holds_alternative<TemplateError>(tooLarge));
    EXPECT_TRUE(std::get<TemplateError>(tooLarge).message().contains("too large"));
}
