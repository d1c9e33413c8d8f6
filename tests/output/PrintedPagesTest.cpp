// The report printed on other papers than the template's, in either
// orientation and with the margins a page setup leaves: through the PDF
// writer and through the print preview's printer, every row prints once,
// whole, between the header and the footer of its page.
#include "CaseName.h"
#include "ReportTestSupport.h"
#include "output/PageChoice.h"
#include "output/ReportActions.h"
#include "output/ReportPdf.h"
#include "output/ReportRenderer.h"
#include "output/ReportTemplate.h"
#include "output/print/ReportPreview.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace output;

namespace {

constexpr double pointsPerMillimetre = 72 / 25.4;
constexpr double templateMargin = 6.35; // millimetres

struct PaperCase {
    const char* name;
    QPageSize::PageSizeId paper;
    PageOrientation orientation;
    int months;
    std::optional<double> marginsSet; // millimetres, as Page Setup leaves them
    double marginsKept;
    int rowsPerPage;
    double scale = 1; // of the bands, on a page too small for them
};

void PrintTo(const PaperCase& c, std::ostream* out)
{
    *out << c.name;
}

// The shipped layout with a label in the footer, so that the footer can be
// seen on every page.
ReportLayout layoutWithFootnote()
{
    ReportLayout layout = std::get<ReportLayout>(loadTemplateFile(shippedTemplatePath()));
    ReportComponent footnote = *layout.find("ppLabel11");
    footnote.name = "ppLabel99";
    footnote.text = "FOOTNOTE";
    footnote.bounds.moveTop(6000);
    layout.band(BandKind::footer).components.push_back(footnote);
    return layout;
}

calc::ScheduleTable scheduleOf(FakeUi& ui, int months)
{
    ui.texts[calc::LoanField::term] = std::to_string(months);
    return computeSchedule(ui);
}

class PrintedPages : public testing::TestWithParam<PaperCase> {
protected:
    // Every page of the paper, the header at its top and the footer at its
    // bottom inside the margins, and between them the rows in order, each
    // whole with its date and five amounts.
    void expectEveryRowWhole(const QString& pdf)
    {
        const PaperCase& c = GetParam();
        QSizeF paper = QPageSize(c.paper).size(QPageSize::Point);
        if (c.orientation == PageOrientation::landscape)
            paper.transpose();
        const double margin = c.marginsKept * pointsPerMillimetre;
        const double headerBottom = margin + 58.473 * c.scale * pointsPerMillimetre;
        const double footerTop = paper.height() - margin - 13.229 * c.scale * pointsPerMillimetre;
        static const QRegularExpression date(QStringLiteral("^\\d\\d/\\d{4}$"));
        static const QRegularExpression amount(QStringLiteral("^[\\d,]+\\.\\d\\d$"));

        const auto pages = pdfPages(pdf);
        const int rows = table.recordCount();
        ASSERT_EQ(int(pages.size()), (rows + c.rowsPerPage - 1) / c.rowsPerPage);
        int next = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            EXPECT_NEAR(pages[p].size.width(), paper.width(), 1);
            EXPECT_NEAR(pages[p].size.height(), paper.height(), 1);
            int headers = 0;
            int footnotes = 0;
            int amounts = 0;
            const int first = next;
            for (const PdfWord& word : pages[p].words) {
                const QRectF& box = word.box;
                EXPECT_TRUE(
                    QRectF(margin, margin, paper.width() - 2 * margin, paper.height() - 2 * margin)
                        .contains(box))
                    << word.text.toStdString();
                if (word.text == QLatin1String("[HEADER]"))
                    headers += box.bottom() < headerBottom;
                if (word.text == QLatin1String("FOOTNOTE"))
                    footnotes += box.top() > footerTop;
                // The header shows amounts too; a row's words lie below it.
                const bool inRows = box.center().y() > headerBottom;
                const bool isRow = inRows && date.match(word.text).hasMatch();
                const bool isAmount = inRows && amount.match(word.text).hasMatch();
                if (isRow || isAmount) {
                    EXPECT_LT(box.bottom(), footerTop) << word.text.toStdString();
                }
                amounts += isAmount;
                if (isRow && next < rows) {
                    EXPECT_EQ(word.text.toStdString(), table.row(next).date.view());
                    ++next;
                }
            }
            EXPECT_EQ(headers, 1);
            EXPECT_EQ(footnotes, 1);
            EXPECT_EQ(next - first, std::min(c.rowsPerPage, rows - first));
            EXPECT_EQ(amounts, 5 * (next - first));
        }
        EXPECT_EQ(next, rows);
    }

    FakeUi ui;
    calc::ScheduleTable table = scheduleOf(ui, GetParam().months);
    FilledReport report{*fillHeaderLabels({ui, table, usSettings()}, layoutWithFootnote()), &table,
                        usSettings()};
    QTemporaryDir dir;
    QString pdf = dir.filePath("report.pdf");
};

// The 1,201 rows of 1,200 months on each paper the PDF can be asked for.
// Below the 6.35 mm margins, the header takes 58.473 mm, the footer
// 13.229 mm and each row 6.35 mm.
const PaperCase papers[] = {
    {"LetterPortrait", QPageSize::Letter, PageOrientation::portrait, 1200, {}, 6.35, 30},
    {"LetterLandscape", QPageSize::Letter, PageOrientation::landscape, 1200, {}, 6.35, 20},
    {"LegalPortrait", QPageSize::Legal, PageOrientation::portrait, 1200, {}, 6.35, 42},
    {"A4Portrait", QPageSize::A4, PageOrientation::portrait, 1200, {}, 6.35, 33},
    {"A5Portrait", QPageSize::A5, PageOrientation::portrait, 1200, {}, 6.35, 19},
    // 63.598 mm between header and footer: ten rows and a hair.
    {"A5Landscape", QPageSize::A5, PageOrientation::landscape, 1200, {}, 6.35, 10},
};

// What Page Setup may leave: margins below the template's are not taken,
// wider ones are; a page with no room for the bands shrinks them.
const PaperCase pageSetups[] = {
    {"NoMarginsKeepsTheTemplates", QPageSize::Letter, PageOrientation::portrait, 1200, 0.0, 6.35,
     30},
    {"InchMargins", QPageSize::Letter, PageOrientation::portrait, 1200, 25.4, 25.4, 24},
    // 68 mm for the 78.052 mm of the header, one row and the footer.
    {"MarginsLeavingNoRoomForARow", QPageSize::A5, PageOrientation::landscape, 6, 40.0, 40.0, 1,
     68 / 78.052},
};

class PdfPages : public PrintedPages {};

TEST_P(PdfPages, HoldEveryRowWholeBetweenHeaderAndFooter)
{
    const PaperCase& c = GetParam();
    const auto error = writeReportPdf(report, pdf, PageChoice{c.paper, c.orientation});
    ASSERT_FALSE(error) << error->toStdString();
    expectEveryRowWhole(pdf);
}

INSTANTIATE_TEST_SUITE_P(Papers, PdfPages, testing::ValuesIn(papers), testsupport::caseName);

// The preview's printer as the orientation buttons, Page Setup or the print
// dialog leave it; the pages the preview shows are the ones it prints.
class PreviewPages : public PrintedPages {};

TEST_P(PreviewPages, ShowAndPrintEveryRowWholeBetweenHeaderAndFooter)
{
    const PaperCase& c = GetParam();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    setUpPrinter(printer, report.layout.page);
    printer.setPageSize(QPageSize(c.paper));
    printer.setPageOrientation(c.orientation == PageOrientation::landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    if (c.marginsSet) {
        const double m = *c.marginsSet;
        ASSERT_TRUE(printer.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter));
    }
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&](QPrinter* target) { paintOnPrinter(report, *target, &preview); });
    preview.updatePreview();
    const int rows = table.recordCount();
    EXPECT_EQ(preview.pageCount(), (rows + c.rowsPerPage - 1) / c.rowsPerPage);
    preview.print();
    expectEveryRowWhole(pdf);
}

INSTANTIATE_TEST_SUITE_P(Papers, PreviewPages, testing::ValuesIn(papers), testsupport::caseName);
INSTANTIATE_TEST_SUITE_P(PageSetups, PreviewPages, testing::ValuesIn(pageSetups),
                         testsupport::caseName);

TEST(PreviewPrinter, StartsOnTheTemplatesPaperWithItsMargins)
{
    const ReportLayout layout = std::get<ReportLayout>(loadTemplateFile(shippedTemplatePath()));
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, layout.page);
    const QPageLayout page = printer.pageLayout();
    EXPECT_EQ(page.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(page.orientation(), QPageLayout::Portrait);
    const QMarginsF margins = page.margins(QPageLayout::Millimeter);
    for (const double side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        EXPECT_NEAR(side, templateMargin, 0.01);
    EXPECT_EQ(printer.docName(), "Report");
}

TEST(PaperNames, AreTheFourOfferedInAnyCase)
{
    EXPECT_EQ(paperNames(), QStringList({"Letter", "Legal", "A4", "A5"}));
    EXPECT_EQ(paperNamed("letter"), QPageSize::Letter);
    EXPECT_EQ(paperNamed("LEGAL"), QPageSize::Legal);
    EXPECT_EQ(paperNamed("a4"), QPageSize::A4);
    EXPECT_EQ(paperNamed("A5"), QPageSize::A5);
    EXPECT_EQ(paperNamed("A3"), std::nullopt);
    EXPECT_EQ(paperNamed(""), std::nullopt);
}

} // namespace
