/*
 * Runs the amortize tool as a child process with the display and session variables removed from
 * its environment, then checks the PDF report it writes and the errors it gives. Passing runs are
 * checked through page counts, page sizes and the words on each page, read with pdfPageCount,
 * pdfText and pdfPages. Failing runs must exit with 1 and name the option at fault on standard
 * error. Where the tests check for it, a failing run must also leave no PDF behind.
 */
#include "CaseName.h"
#include "ReportTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode;
    QString errors;
};

// Waits up to sixty seconds for the tool, then returns its exit code and all it wrote to standard
// error. Standard output is not read.
Outcome amortize(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // it must need no display of its own
    environment.remove(QStringLiteral("DISPLAY"));
    // Nor a session: Qt complains without one, which is no business of the user.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(AMORTIZE), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(AmortizeReport, WritesTheFilledReportWithoutADisplay)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("loan.pdf");
    const Outcome run = amortize({"--start", "2011-08-15", "--tax", "7.5", "--report", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString());
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QString first = pdfText(pdf, 1);
    for (const char* text : {"10,000.00", "45 months to pay", "6.00%", "7.50", "09/2011"})
        EXPECT_TRUE(first.contains(text)) << text;
    // The tax of 7.5 must appear as 7.50 but never as 7.50%.
    EXPECT_FALSE(first.contains("7.50%"));
    // 45 months starting at 09/2011 end 44 months later, at 05/2015, and that month must be on the
    // second page.
    EXPECT_TRUE(pdfText(pdf, 2).contains("05/2015"));
}

TEST(AmortizeReport, SaysWhenTheTemplateIsMissingOrDamaged)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("loan.pdf");
    Outcome run = amortize({"--report", pdf, "--template", dir.filePath("none.rtm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("ADVISORY : Unable to find amortization report file."));

    QFile damaged(dir.filePath("damaged.rtm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{ \"format\": ");
    damaged.close();
    run = amortize({"--report", pdf, "--template", damaged.fileName()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(damaged.fileName() + ": line 1, column"))
        << run.errors.toStdString();
    // Neither failing template leaves a PDF at the report path.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(AmortizeReport, ErrorsNameTheirOption)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("loan.pdf");
    const QString missingFolder = dir.filePath("none/loan.pdf");
    const struct {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{"--report", missingFolder},
         "amortize: --report: " + missingFolder + ": No such file or directory\n"},
        {{"--report", pdf, "--template", dir.filePath("none.rtm")},
         "amortize: --template: ADVISORY : Unable to find amortization report file.\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = amortize(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors, c.error);
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

struct Paper {
    std::string name;
    QStringList options;
    QSizeF points; // of each page
};

void PrintTo(const Paper& c, std::ostream* out)
{
    *out << c.name;
}

class AmortizeReportPaper : public testing::TestWithParam<Paper> {};

// The longest schedule of the tests, 1,201 rows, keeps every row on every
// paper, across or along it.
TEST_P(AmortizeReportPaper, KeepsEveryRow)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("loan.pdf");
    const Outcome run =
        amortize(QStringList{"--term", "1200", "--start", "2011-08-15", "--report", pdf} +
                 GetParam().options);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QStringList months;
    for (const PdfPage& page : pdfPages(pdf)) {
        EXPECT_NEAR(page.size.width(), GetParam().points.width(), 1);
        EXPECT_NEAR(page.size.height(), GetParam().points.height(), 1);
        for (const PdfWord& word : page.words)
            if (QRegularExpression("^\\d\\d/\\d{4}$").match(word.text).hasMatch())
                months << word.text;
    }
    // A term of 1200 gives 1,201 months, from 09/2011 to 09/2111. The set check below shows that
    // no month is printed twice, for example at a page break.
    ASSERT_EQ(months.size(), 1201);
    EXPECT_EQ(months.front(), "09/2011");
    EXPECT_EQ(months.back(), "09/2111");
    EXPECT_EQ(QSet<QString>(months.begin(), months.end()).size(), 1201);
}

// Each paper lists its extra options and its page size in points. Option names may be shortened or
// joined to their value with =, and paper names match in any case.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmortizeReportPaper,
    testing::Values(Paper{"letter", {}, {612, 792}},
                    Paper{"letter landscape", {"--landscape"}, {792, 612}},
                    Paper{"A5", {"--paper", "A5"}, {420, 595}},
                    Paper{
                        "A5 in lower case landscape", {"--paper", "a5", "--landscape"}, {595, 420}},
                    Paper{"legal", {"--paper=Legal"}, {612, 1008}},
                    Paper{"A4 landscape shortened", {"--pap", "A4", "--land"}, {842, 595}}),
    testsupport::caseName);

TEST(AmortizeReport, RefusesAPaperItDoesNotKnow)
{
    QTemporaryDir dir;
    const Outcome run = amortize({"--report", dir.filePath("loan.pdf"), "--paper", "B5"});
    EXPECT_EQ(run.exitCode, 1);
    // An unknown paper is refused with the list of known papers, and no file is left.
    EXPECT_EQ(run.errors, "amortize: --paper: not a paper (Letter, Legal, A4, A5): B5\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("loan.pdf")));
}

TEST(AmortizeReport, ARefusedInputNamesItsOption)
{
    QTemporaryDir dir;
    const Outcome run = amortize({"--trade-in", "lots", "--report", dir.filePath("loan.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    // A value that is not a number is refused, with its option's name in front of the message.
    EXPECT_TRUE(run.errors.contains("--trade-in: ADVISORY : Not a valid numeric value."))
        << run.errors.toStdString();
}

} // namespace
