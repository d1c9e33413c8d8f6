/*
 * Drives the report buttons through a fixture that holds a FakeUi, a schedule computed once from
 * its default inputs, a Report and a list of every FilledReport the preview callback receives.
 * Label texts are read from the last recorded preview, so each check follows a successful show or
 * previewLayout. Header labels take the inputs as they stand at show time, while the rows stay
 * those of the table already computed. A second group checks which template file a Report picks,
 * when a template path counts as writable, and where the user's copy lives.
 */
#include "output/ReportActions.h"

#include "CaseName.h"
#include "ReportTestSupport.h"
#include "calc/Messages.h"
#include "output/Report.h"
#include "output/ReportMessages.h"
#include "output/ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace output;
using calc::LoanField;

namespace {

// A calculator window's report state, with the preview recorded instead of
// shown.
class ReportActions : public testing::Test {
protected:
    // The callback copies each FilledReport into previews instead of opening a window, so a test
    // can count previews and read their labels.
    bool show(const QString& path = shippedTemplatePath())
    {
        return showReport(ReportContext{ui, table, usSettings()}, path, report,
                          [this](const FilledReport& filled) { previews.push_back(filled); });
    }

    // Reads from previews.back(), so it may only follow a call that produced a preview; "(none)"
    // tells a label missing from the layout apart from one whose text is empty.
    QString label(const char* name) const
    {
        const ReportComponent* c = previews.back().layout.find(name);
        return c ? c->text : QStringLiteral("(none)");
    }

    // Always writes to the same name in the test's folder, so the messages name a predictable
    // path; the bytes are written as given.
    QString damagedTemplate(const QByteArray& bytes)
    {
        const QString path = dir.filePath("Amortization.rtm");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    FakeUi ui;
    // Computed once from the FakeUi's default texts when the fixture is built; changing ui.texts
    // later does not recompute these rows.
    calc::ScheduleTable table = computeSchedule(ui);
    Report report;
    std::vector<FilledReport> previews;
    QTemporaryDir dir;
};

struct FilledLabel {
    const char* name;
    const char* text;
};

void PrintTo(const FilledLabel& c, std::ostream* out)
{
    *out << c.name;
}

class DefaultLabels : public ReportActions, public testing::WithParamInterface<FilledLabel> {};

TEST_P(DefaultLabels, AreFilledFromTheInputsAndTheRows)
{
    ASSERT_TRUE(show());
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(label(GetParam().name), GetParam().text);
}

// With the default inputs, total pay is the amount plus the total interest: 10,000.00 + 1,192.02 =
// 11,192.02.
INSTANTIATE_TEST_SUITE_P(Defaults, DefaultLabels,
                         testing::Values(FilledLabel{"pplblAutoLoanAmt", "10,000.00"},
                                         FilledLabel{"pplblLoanTerm", "45 months to pay"},
                                         FilledLabel{"pplblInterestRate", "6.00%"},
                                         FilledLabel{"pplblMonthPay", "248.71"},
                                         FilledLabel{"pplblTotInterest", "1,192.02"},
                                         FilledLabel{"pplblTotPay", "11,192.02"},
                                         FilledLabel{"pplblDownPay", "0.00"},
                                         FilledLabel{"pplblTradeIn", "0.00"},
                                         FilledLabel{"pplblSlsTax", "0.00"}),
                         testsupport::caseName);

TEST_F(ReportActions, LabelsShowTheInputsAsTheyStandNow)
{
    // The amount is rounded to cents (12,345.675 to 12,345.68), the tax is trimmed of blanks and a
    // negative trade-in keeps its sign. Total pay is this amount plus the table's unchanged
    // interest: 12,345.68 + 1,192.02 = 13,537.70.
    ui.texts[LoanField::amount] = "12345.675";
    ui.texts[LoanField::tax] = " 7.5\t";
    ui.texts[LoanField::tradeIn] = "-250";
    ASSERT_TRUE(show());
    EXPECT_EQ(label("pplblAutoLoanAmt"), "12,345.68");
    EXPECT_EQ(label("pplblTotPay"), "13,537.70");
    EXPECT_EQ(label("pplblSlsTax"), "7.50");
    EXPECT_EQ(label("pplblTradeIn"), "-250.00");
    EXPECT_EQ(previews.back().table->recordCount(), 45);
}

TEST_F(ReportActions, TheTermLabelFollowsTheTermUnitChosenAfterComputing)
{
    // The term of 45 is now read as years, 45 × 12 = 540 months, though the rows shown are still
    // the 45 computed before.
    ui.texts[LoanField::termUnit] = "years";
    ASSERT_TRUE(show());
    EXPECT_EQ(label("pplblLoanTerm"), "540 months to pay");
    EXPECT_EQ(previews.back().table->recordCount(), 45);
    ui.texts[LoanField::term] = "100";
    ASSERT_TRUE(show());
    EXPECT_EQ(label("pplblLoanTerm"), "1,200 months to pay");
}

TEST_F(ReportActions, TheTemplateKeepsItsDesignTexts)
{
    ASSERT_TRUE(show());
    // Filling works on a copy, so the Report's own layout keeps the designer's placeholder text.
    EXPECT_EQ(report.layout().find("pplblDownPay")->text, "lblAutoLoanAmt3");
    EXPECT_EQ(report.templateFileName(), shippedTemplatePath());
}

TEST_F(ReportActions, ARefusedInputStopsBeforeThePreview)
{
    // The trade-in "1,000" is refused first: it is reset to "0" and focused, one message is shown,
    // and the tax "x" is never checked.
    ui.texts[LoanField::tradeIn] = "1,000";
    ui.texts[LoanField::tax] = "x";
    EXPECT_FALSE(show());
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(calc::message::notNumeric)});
    EXPECT_EQ(ui.texts[LoanField::tradeIn], "0");
    EXPECT_EQ(ui.texts[LoanField::tax], "x");
    EXPECT_EQ(ui.focused, std::vector<LoanField>{LoanField::tradeIn});
    EXPECT_EQ(report.layout().find("ppLabel10")->text, "[HEADER]"); // the template stays loaded
}

TEST_F(ReportActions, WithNoRowsItRefusesEvenWithoutATemplate)
{
    // An empty table is refused with noRecords before the template path is looked at, so the
    // missing file raises no message of its own.
    table.replaceRows({});
    EXPECT_FALSE(show(dir.filePath("missing.rtm")));
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(calc::message::noRecords)});
    EXPECT_TRUE(previews.empty());
}

TEST_F(ReportActions, AMissingTemplateIsReportedByBothButtons)
{
    const QString missing = dir.filePath("missing.rtm");
    EXPECT_FALSE(show(missing));
    EXPECT_FALSE(designReport(ui, missing, report));
    const std::string expected(message::templateMissing);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{expected, expected}));
    EXPECT_TRUE(previews.empty());
}

TEST_F(ReportActions, DesignReportNeedsNoRows)
{
    table.replaceRows({});
    EXPECT_TRUE(designReport(ui, shippedTemplatePath(), report));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(report.layout().find("pplblSlsTax")->text, "lblInterestRate2");
}

TEST_F(ReportActions, ADamagedTemplateIsNamedAndTheLayoutKept)
{
    ASSERT_TRUE(designReport(ui, shippedTemplatePath(), report));
    const ReportLayout before = report.layout();
    // The third line is "  oops"; two blanks put its first letter at column 3, where the parse
    // error is reported.
    const QString path =
        damagedTemplate("{\"format\": \"Calvorin report template\",\n  \"version\": 1,\n  oops");
    EXPECT_FALSE(show(path));
    EXPECT_FALSE(designReport(ui, path, report));
    ASSERT_EQ(ui.messages.size(), 2u);
    const QString message = QString::fromStdString(ui.messages[0]);
    EXPECT_TRUE(message.startsWith(QString::fromLatin1(message::templateUnreadable.data())));
    EXPECT_TRUE(message.contains(path + ": line 3, column 3")) << ui.messages[0];
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(report.layout(), before);
}

TEST_F(ReportActions, ALabelTheTemplateLacksIsSkipped)
{
    // pplblTotPay is removed from the header, and pplblTradeIn is turned into a line;
    // saveTemplateFile yields nothing on success.
    auto layout = std::get<ReportLayout>(loadTemplateFile(shippedTemplatePath()));
    auto& header = layout.band(BandKind::header).components;
    std::erase_if(header, [](const ReportComponent& c) { return c.name == "pplblTotPay"; });
    layout.find("pplblTradeIn")->kind = ComponentKind::line; // not a label: left alone
    const QString path = dir.filePath("Amortization.rtm");
    ASSERT_FALSE(saveTemplateFile(layout, path));
    ASSERT_TRUE(show(path));
    EXPECT_EQ(label("pplblTotPay"), "(none)");
    EXPECT_EQ(label("pplblTradeIn"), ""); // a line has no text, and is given none
    EXPECT_EQ(label("pplblTotInterest"), "1,192.02");
}

TEST_F(ReportActions, ASponsorsHeadingReplacesOnlyTheHeaderPlaceholder)
{
    ASSERT_TRUE(designReport(ui, shippedTemplatePath(), report));
    ReportLayout edited = report.layout();
    edited.find("pplblDownPay")->text = "[HEADER]"; // a second placeholder, set by a designer
    const auto record = [this](const FilledReport& f) { previews.push_back(f); };
    // The heading replaces ppLabel10 only while it still holds "[HEADER]"; pplblDownPay is a value
    // label and is filled regardless of its text.
    ASSERT_TRUE(previewLayout(ReportContext{ui, table, usSettings(), "Acme Cars"}, edited, record));
    EXPECT_EQ(label("ppLabel10"), "Acme Cars");
    EXPECT_EQ(label("pplblDownPay"), "0.00"); // a value label is filled, whatever it held
    EXPECT_EQ(report.layout().find("ppLabel10")->text, "[HEADER]"); // the template keeps it
    edited.find("ppLabel10")->text = "Unsaved title";
    ASSERT_TRUE(previewLayout(ReportContext{ui, table, usSettings(), "Acme Cars"}, edited, record));
    EXPECT_EQ(label("ppLabel10"), "Unsaved title");
    ASSERT_TRUE(show());
    EXPECT_EQ(label("ppLabel10"), "[HEADER]"); // without a heading
}

TEST_F(ReportActions, TheDesignersPreviewFillsTheLayoutAsItStands)
{
    // previewLayout fills the layout it is given, not the one held by report.
    ASSERT_TRUE(designReport(ui, shippedTemplatePath(), report));
    ReportLayout edited = report.layout();
    edited.find("ppLabel10")->text = "Unsaved title";
    ASSERT_TRUE(previewLayout(ReportContext{ui, table, usSettings()}, edited,
                              [this](const FilledReport& f) { previews.push_back(f); }));
    EXPECT_EQ(label("ppLabel10"), "Unsaved title");
    EXPECT_EQ(label("pplblMonthPay"), "248.71");
}

} // namespace

namespace {

struct TemplateChoice {
    const char* name;
    bool shippedWritable;
    bool userCopyExists;
    bool loadsUserCopy;
};

void PrintTo(const TemplateChoice& c, std::ostream* out)
{
    *out << c.name;
}

class TemplateChoices : public testing::TestWithParam<TemplateChoice> {};

// Whether the template beside the program can be written is answered by a
// stand-in: tests run as root, for whom every folder is writable.
TEST_P(TemplateChoices, TheUsersCopyIsLoadedOnlyWhereTheShippedOneCannotBeWritten)
{
    const TemplateChoice& c = GetParam();
    QTemporaryDir dir;
    // Neither the shipped path nor its folder is created; only the user's copy may exist.
    const QString shipped = dir.filePath("program/Amortization.rtm");
    Report report;
    report.userTemplateFile = dir.filePath("data/Calvorin/Amortization.rtm");
    if (c.userCopyExists) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("data/Calvorin")));
        ASSERT_TRUE(QFile::copy(shippedTemplatePath(), report.userTemplateFile));
    }
    // Every path counts as writable except the shipped one, whose answer the case sets.
    report.canWrite = [&](const QString& path) { return path != shipped || c.shippedWritable; };
    // The user's copy is chosen only when the shipped file cannot be written and the copy exists;
    // the four cases cover each combination.
    EXPECT_EQ(report.templateToLoad(shipped), c.loadsUserCopy ? report.userTemplateFile : shipped);
    EXPECT_EQ(report.shippedTemplateFileName(), shipped);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TemplateChoices,
    testing::Values(TemplateChoice{"installedWithTheUsersCopy", false, true, true},
                    TemplateChoice{"installedWithoutACopy", false, false, false},
                    TemplateChoice{"portableWithAnOldCopy", true, true, false},
                    TemplateChoice{"portable", true, false, false}),
    testsupport::caseName);

TEST(CanWriteTemplate, NeedsAFolderThatTakesFiles)
{
    QTemporaryDir dir;
    // True for a new name in an existing folder and for an existing file; false when the folder is
    // missing or the parent is a file.
    EXPECT_TRUE(canWriteTemplate(dir.filePath("Amortization.rtm")));
    QFile existing(dir.filePath("Amortization.rtm"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    EXPECT_TRUE(canWriteTemplate(existing.fileName()));
    EXPECT_FALSE(canWriteTemplate(dir.filePath("missing/Amortization.rtm")));
    EXPECT_FALSE(canWriteTemplate(dir.filePath("Amortization.rtm/Amortization.rtm")));
}

// Root may write anywhere; an installed program still leaves its template
// alone, and saves a layout of the user's in the user's own folder.
TEST(CanWriteTemplate, NeverOverAFileOfTheInstallation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("usr/libexec/calvorin")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("usr/share/calvorin")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("home/.local/share/Calvorin")));
    const QString shipped = dir.filePath("usr/share/calvorin/Amortization.rtm");
    ASSERT_TRUE(QFile::copy(shippedTemplatePath(), shipped));
    // Built from the libexec folder, this reports an installed program, under which the shipped
    // file is refused but the user's data folder is allowed.
    const shipped::ShippedFiles installed(dir.filePath("usr/libexec/calvorin").toStdString());
    ASSERT_TRUE(installed.installed());
    EXPECT_FALSE(canWriteTemplate(shipped, installed));
    EXPECT_TRUE(
        canWriteTemplate(dir.filePath("home/.local/share/Calvorin/Amortization.rtm"), installed));
    // The same file beside the programs of a build or a portable copy.
    const shipped::ShippedFiles portable(dir.filePath("usr/share/calvorin").toStdString());
    ASSERT_FALSE(portable.installed());
    EXPECT_TRUE(canWriteTemplate(shipped, portable));
}

TEST(UserTemplatePath, IsInTheUsersDataFolder)
{
    // The path lies under the platform's generic data location and ends in the program's folder
    // and file name.
    EXPECT_TRUE(userTemplatePath().endsWith("/Calvorin/Amortization.rtm"));
    EXPECT_TRUE(userTemplatePath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
}

} // namespace
