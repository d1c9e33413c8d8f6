#include "CompareDealsWindow.h"

#include "CalculatorWindow.h"
#include "CalculatorWindowList.h"
#include "DealTableModel.h"
#include "LoanDocument.h"
#include "LocaleFormats.h"
#include "ModalBoxes.h"
#include "ScreenPlacement.h"
#include "TextSave.h"
#include "calc/CsvField.h"
#include "output/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace window {

namespace {

QString heading(const CalculatorWindowList::Entry& entry)
{
    const QString& path = entry.window->loanDocument().filePath();
    const QString name = path.isEmpty() ? CompareDealsWindow::tr("Loan %1").arg(entry.number)
                                        : QFileInfo(path).fileName();
    return entry.outOfDate ? CompareDealsWindow::tr("%1\n(out of date)").arg(name) : name;
}

// A cell of a line of tab-separated text keeps to its cell.
QString oneCell(QString text)
{
    for (const QChar breaking : {QChar('\t'), QChar('\n'), QChar('\r')})
        text.replace(breaking, QLatin1Char(' '));
    return text;
}

// Names the cheapest deal and what it saves against the next, the deals
// named as their columns are headed.
QString verdict(const calc::DealComparison& comparison, const QStringList& headings,
                const calc::FormatSettings& settings)
{
    const QString cheapest = oneCell(headings[static_cast<qsizetype>(comparison.cheapest)]);
    if (!comparison.next)
        return CompareDealsWindow::tr(
                   "%1 is the only deal: compute a loan in another window to compare it.")
            .arg(cheapest);
    const QString next = oneCell(headings[static_cast<qsizetype>(*comparison.next)]);
    const calc::Money lead = comparison.lead();
    if (!lead)
        return CompareDealsWindow::tr("%1 is the cheapest deal; how much less it costs than %2 "
                                      "is too large to show in cents.")
            .arg(cheapest, next);
    if (*lead == calc::Cents{0})
        return CompareDealsWindow::tr("%1 is the cheapest deal, at the same total cost as %2.")
            .arg(cheapest, next);
    return CompareDealsWindow::tr("%1 is the cheapest deal: it costs %2 less than the next, %3.")
        .arg(cheapest, moneyText(lead, settings), next);
}

QLabel* wrappedLine(const char* objectName, QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return line;
}

// The window lives as long as the program's first calculator window, the
// one whose closing ends the program.
QWidget* lastingOwner(CalculatorWindow& opener)
{
    for (const auto& entry : CalculatorWindowList::instance().windows())
        if (entry.window->testAttribute(Qt::WA_QuitOnClose))
            return entry.window;
    return &opener;
}

} // namespace

CompareDealsWindow& CompareDealsWindow::showFrom(CalculatorWindow& opener)
{
    static QPointer<CompareDealsWindow> shown;
    const bool made = !shown;
    if (made) {
        shown = new CompareDealsWindow(lastingOwner(opener));
        shown->setAttribute(Qt::WA_DeleteOnClose);
    }
    shown->show();
    if (made)
        shown->fitTable();
    shown->raise();
    shown->activateWindow();
    return *shown;
}

CompareDealsWindow::CompareDealsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), model_(new DealTableModel(this)), table_(new QTableView(this)),
      emptyNote_(new QLabel(tr("No calculator window has computed a loan yet."), this)),
      verdict_(wrappedLine("dealVerdictLabel", this)), legend_(wrappedLine("dealLegendLabel", this))
{
    setObjectName(QStringLiteral("compareDealsWindow"));
    setWindowTitle(tr("Compare Deals"));
    setAttribute(Qt::WA_QuitOnClose, false);
    table_->setObjectName(QStringLiteral("dealTable"));
    table_->setAccessibleName(tr("Deals side by side"));
    table_->setModel(model_);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    emptyNote_->setObjectName(QStringLiteral("noDealsLabel"));
    legend_->setText(DealTableModel::legend());
    auto* copy = new QPushButton(tr("&Copy Table"), this);
    copy->setObjectName(QStringLiteral("copyDealsButton"));
    auto* exportCsvButton = new QPushButton(tr("&Export as CSV..."), this);
    exportCsvButton->setObjectName(QStringLiteral("exportDealsButton"));
    connect(copy, &QPushButton::clicked, this, &CompareDealsWindow::copyTable);
    connect(exportCsvButton, &QPushButton::clicked, this, &CompareDealsWindow::exportCsv);
    auto* print = new QPushButton(tr("&Print..."), this);
    print->setObjectName(QStringLiteral("printDealsButton"));
    connect(print, &QPushButton::clicked, this, &CompareDealsWindow::printTable);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(exportCsvButton);
    buttons->addWidget(print);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(emptyNote_);
    layout->addWidget(verdict_);
    layout->addWidget(table_);
    layout->addWidget(legend_);
    layout->addLayout(buttons);
    auto& list = CalculatorWindowList::instance();
    connect(&list, &CalculatorWindowList::figuresChanged, this, &CompareDealsWindow::refresh);
    connect(&list, &CalculatorWindowList::namesChanged, this, &CompareDealsWindow::refresh);
}

CompareDealsWindow::~CompareDealsWindow() = default;

void CompareDealsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void CompareDealsWindow::refresh()
{
    // A hidden window catches up when it shows.
    if (!isVisible())
        return;
    std::vector<calc::ComparedOffer> offers;
    std::vector<CalculatorWindowList::Entry> columns;
    std::vector<DealTableModel::Column> headed;
    calc::FormatSettings settings = formatSettingsFor(QLocale());
    for (const auto& entry : CalculatorWindowList::instance().windows()) {
        if (!entry.window->lastOffer())
            continue;
        if (offers.empty())
            settings = entry.window->formatSettings();
        offers.push_back(*entry.window->lastOffer());
        columns.push_back(entry);
        headed.push_back({heading(entry), entry.outOfDate});
    }
    emptyNote_->setVisible(offers.empty());
    verdict_->setVisible(!offers.empty());
    legend_->setVisible(!offers.empty());
    if (offers.empty()) {
        breakEvens_.clear();
        model_->show({}, {}, settings);
        return;
    }
    std::vector<FoundBreakEven> found;
    const auto comparison =
        calc::compareDealsWith(offers, [&](std::size_t offer, calc::Cents ceiling) {
            const auto& column = columns[offer];
            const auto known =
                std::find_if(breakEvens_.begin(), breakEvens_.end(), [&](const auto& known) {
                    return known.window == column.number &&
                           known.computation == column.computations && known.ceiling == ceiling;
                });
            found.push_back({column.number, column.computations, ceiling,
                             known != breakEvens_.end()
                                 ? known->rate
                                 : calc::breakEvenRate(offers[offer].inputs, ceiling, settings)});
            return found.back().rate;
        });
    breakEvens_ = std::move(found);
    model_->show(std::move(headed), calc::comparisonRows(offers, comparison), settings);
    verdict_->setText(verdict(comparison, model_->headings(), settings));
    if (size() == fittedSize_)
        fitTable();
}

void CompareDealsWindow::fitTable()
{
    // Twice: the lines above and below the table wrap anew at the new
    // width, and the second pass gives the table the height they took.
    resizeToWholeTable();
    resizeToWholeTable();
    fittedSize_ = size();
    // Grown to the right or down, it stays on its screen.
    keepOnScreen(*this);
}

void CompareDealsWindow::resizeToWholeTable()
{
    QHeaderView& across = *table_->horizontalHeader();
    QHeaderView& down = *table_->verticalHeader();
    across.resizeSections(QHeaderView::ResizeToContents);
    down.resizeSections(QHeaderView::ResizeToContents);
    const int frame = 2 * table_->frameWidth();
    // Room for a scroll bar, should the screen be too small after all.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize whole(down.sizeHint().width() + across.length() + frame + scrollBar,
                      across.sizeHint().height() + down.length() + frame + scrollBar);
    const QSize wanted = size() - table_->size() + whole;
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    resize(wanted.boundedTo(room).expandedTo(minimumSizeHint()));
}

QString CompareDealsWindow::tabSeparatedText() const
{
    QStringList line{QString()};
    for (const QString& name : model_->headings())
        line.append(oneCell(name));
    QString text = line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int row = 0; row < model_->rowCount(); ++row) {
        line = QStringList{model_->caption(row)};
        for (int column = 0; column < model_->columnCount(); ++column)
            line.append(model_->copiedFigure(row, column));
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text + DealTableModel::legend() + QLatin1Char('\n');
}

std::string CompareDealsWindow::csvText() const
{
    std::string text = "figure";
    for (const QString& name : model_->headings()) {
        text += ',';
        calc::appendCsvField(text, oneCell(name).toStdString());
    }
    text += '\n';
    for (int row = 0; row < model_->rowCount(); ++row) {
        // CSV headers stay English, as amortize writes them.
        text += model_->englishCaption(row);
        for (int column = 0; column < model_->columnCount(); ++column)
            text += ',' + model_->plainFigure(row, column);
        text += '\n';
    }
    return text;
}

void CompareDealsWindow::copyTable() const
{
    if (model_->columnCount() == 0)
        return;
    QApplication::clipboard()->setText(tabSeparatedText());
}

void CompareDealsWindow::exportCsv()
{
    if (model_->columnCount() == 0) {
        ModalBoxes::showMessage(this, emptyNote_->text());
        return;
    }
    const QString path = ModalBoxes::askForFile(
        this, {ModalBoxes::FileQuestion::Purpose::save, tr("Export Deals as CSV"),
               QStringLiteral("deals.csv"), tr("CSV files (*.csv)"), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    if (const auto error = detail::saveTextReplacing(path, csvText()))
        ModalBoxes::showMessage(
            this, tr("Unable to write %1: %2")
                      .arg(QDir::toNativeSeparators(path), QString::fromStdString(error->reason)));
}

namespace {

// A cell's text as HTML, dimmed where the table dims it.
QString coloured(const QString& html, const QVariant& foreground)
{
    if (!foreground.canConvert<QBrush>())
        return html;
    return QStringLiteral("<font color=\"%1\">%2</font>")
        .arg(foreground.value<QBrush>().color().name(), html);
}

// The model as an HTML table: headings, a row per figure, the best in bold.
QString tableHtml(const QAbstractItemModel& model)
{
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th></th>");
    for (int column = 0; column < model.columnCount(); ++column)
        html += QStringLiteral("<th>%1</th>")
                    .arg(coloured(model.headerData(column, Qt::Horizontal, Qt::DisplayRole)
                                      .toString()
                                      .toHtmlEscaped()
                                      .replace(u'\n', QStringLiteral("<br>")),
                                  model.headerData(column, Qt::Horizontal, Qt::ForegroundRole)));
    html += QStringLiteral("</tr>");
    for (int row = 0; row < model.rowCount(); ++row) {
        html += QStringLiteral("<tr><th align=\"left\">%1</th>")
                    .arg(model.headerData(row, Qt::Vertical, Qt::DisplayRole)
                             .toString()
                             .toHtmlEscaped());
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            const QString text =
                coloured(index.data().toString().toHtmlEscaped(), index.data(Qt::ForegroundRole));
            const bool bold = index.data(Qt::FontRole).value<QFont>().bold();
            html += bold ? QStringLiteral("<td align=\"right\"><b>%1</b></td>").arg(text)
                         : QStringLiteral("<td align=\"right\">%1</td>").arg(text);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

void CompareDealsWindow::paintTable(QPagedPaintDevice& device) const
{
    device.setPageOrientation(model_->columnCount() > 4 ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setHtml(QStringLiteral("<h3>%1</h3><p>%2</p>")
                         .arg(windowTitle().toHtmlEscaped(), verdict_->text().toHtmlEscaped()) +
                     tableHtml(*model_) +
                     QStringLiteral("<p>%1</p>").arg(legend_->text().toHtmlEscaped()));
    document.setTextWidth(document.idealWidth());
    const QSizeF size = document.size();
    // One page: smaller when the table is larger, never larger than drawn.
    const qreal scale = std::min({1.0, page.width() / size.width(), page.height() / size.height()});
    painter.scale(scale, scale);
    document.drawContents(&painter);
}

void CompareDealsWindow::printTable()
{
    if (model_->columnCount() == 0) {
        ModalBoxes::showMessage(this, emptyNote_->text());
        return;
    }
    const auto why = output::printPages(this, tr("Print Deals"),
                                        [this](QPagedPaintDevice& device) { paintTable(device); });
    if (why)
        ModalBoxes::showMessage(this, *why);
}

} // namespace window
