/*
 * Helpers the report tests share: a fake user interface whose field texts start at each loan
 * field's default for 15 August 2011, one shared default format setting, and a schedule computed
 * through calc::runComputation. Because computeSchedule hands that fake to the computation, any
 * message or focus change the computation makes lands in FakeUi's vectors. The PDF readers run the
 * pdftotext and pdfinfo command-line tools on a written file and parse what they print.
 */
#include "ReportTestSupport.h"

#include "calc/ComputeAction.h"
#include "calc/LoanFields.h"

#include <QProcess>
#include <QRegularExpression>

FakeUi::FakeUi()
{
    // Gives texts one entry per row of calc::loanFields(), so fieldText's at() finds each listed
    // field; a field outside that list throws std::out_of_range.
    for (const calc::LoanFieldRow& row : calc::loanFields())
        texts[row.field] = calc::defaultText(row, {2011, 8, 15});
}

std::string FakeUi::fieldText(calc::LoanField field) const
{
    return texts.at(field);
}

void FakeUi::setFieldText(calc::LoanField field, std::string_view text)
{
    texts[field] = std::string(text);
}

const calc::FormatSettings& usSettings()
{
    // Default-constructed once, on the first call, and shared by every caller afterwards.
    static const calc::FormatSettings settings;
    return settings;
}

calc::ScheduleTable computeSchedule(FakeUi& ui)
{
    calc::ScheduleTable table;
    calc::runComputation(ui, usSettings(), table);
    return table;
}

QString shippedTemplatePath()
{
    return QStringLiteral(SHIPPED_TEMPLATE);
}

QString pdfText(const QString& path, int page)
{
    QStringList args{QStringLiteral("-layout")};
    // A page of 0 or below adds no -f/-l, so pdftotext prints every page; page 3 adds "-f 3 -l 3".
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    args << path << "-";
    QProcess process;
    process.start(QStringLiteral("pdftotext"), args);
    // Waits at most 60 s, then returns whatever standard output holds, empty if the tool printed
    // nothing.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPageCount(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    // -1 when the output has no "Pages:" line, as with an empty output.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

std::vector<PdfPage> pdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(300000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // One pattern matches either a page tag (groups 1-2: width and height) or a word tag (groups
    // 3-6: the box corners, 7: the word), so a single pass sees them in document order.
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                       "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfPage> pages;
    const auto number = [](const QRegularExpressionMatch& m, int i) {
        return m.captured(i).toDouble();
    };
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Each word joins the last page opened; a word before any page tag is dropped.
        if (m.captured(0).startsWith(QLatin1String("<page")))
            pages.push_back({{number(m, 1), number(m, 2)}, {}});
        else if (!pages.empty())
            pages.back().words.push_back(
                {m.captured(7),
                 QRectF(QPointF(number(m, 3), number(m, 4)), QPointF(number(m, 5), number(m, 6)))});
    }
    return pages;
}
