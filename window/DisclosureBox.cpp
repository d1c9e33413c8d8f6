#include "DisclosureBox.h"

#include "Controls.h"
#include "FigureLabel.h"
#include "OutOfDate.h"
#include "calc/DealLines.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <string>

namespace window {

namespace {

constexpr const char* context = "window::DisclosureBox";

// The headings and meanings calc gives the box, listed for the translators.
[[maybe_unused]] constexpr const char* boxTexts[] = {
    QT_TRANSLATE_NOOP("window::DisclosureBox", "ANNUAL PERCENTAGE RATE"),
    QT_TRANSLATE_NOOP("window::DisclosureBox", "The cost of your credit as a yearly rate."),
    QT_TRANSLATE_NOOP("window::DisclosureBox", "FINANCE CHARGE"),
    QT_TRANSLATE_NOOP("window::DisclosureBox", "The amount the credit will cost you."),
    QT_TRANSLATE_NOOP("window::DisclosureBox", "Amount Financed"),
    QT_TRANSLATE_NOOP("window::DisclosureBox",
                      "The amount of credit provided to you or on your behalf."),
    QT_TRANSLATE_NOOP("window::DisclosureBox", "Total of Payments"),
    QT_TRANSLATE_NOOP(
        "window::DisclosureBox",
        "The amount you will have paid after you have made all payments as scheduled."),
};

// Each figure's name, and how it is counted, for its tooltip and a screen
// reader; in the order of the box's columns.
struct BoxFigure {
    const char* name;
    const char* counts;
};
constexpr BoxFigure boxFigures[] = {
    {"aprValue", QT_TRANSLATE_NOOP("window::DisclosureBox",
                                   "The yearly rate at which the payments as scheduled repay the "
                                   "amount financed: with a loan fee, above the interest rate.")},
    {"financeChargeValue",
     QT_TRANSLATE_NOOP("window::DisclosureBox",
                       "The interest of the payments as scheduled plus the loan fee: the total of "
                       "payments less the amount financed.")},
    {"disclosedAmountFinancedValue",
     QT_TRANSLATE_NOOP("window::DisclosureBox",
                       "The amount borrowed less the loan fee, as the deal's last lines show.")},
    {"totalOfPaymentsValue",
     QT_TRANSLATE_NOOP("window::DisclosureBox",
                       "Every payment as scheduled, without extra payments.")},
};

QString translated(std::string_view text)
{
    return QCoreApplication::translate(context, std::string(text).c_str());
}

QLabel* addCellText(QWidget* box, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, box);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

DisclosureBox::DisclosureBox(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("disclosureBox"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(addCellText(this,
                                tr("As on the contract, for the payments as scheduled, "
                                   "without extra payments"),
                                formFont()),
                    0, 0, 1, 7);
    const auto columns = calc::boxColumns(calc::Disclosure{});
    for (int cell = 0; cell < int(columns.size()); ++cell) {
        const calc::BoxColumn& column = columns[static_cast<std::size_t>(cell)];
        const int at = 2 * cell;
        if (cell > 0) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::VLine);
            grid->addWidget(line, 1, at - 1, 3, 1);
        }
        QLabel* heading = addCellText(this, translated(column.heading), formFont(11, true));
        QLabel* meaning = addCellText(this, translated(column.meaning), formFont());
        const BoxFigure& named = boxFigures[cell];
        auto* figure = new FigureLabel(heading->text(), this);
        figure->setObjectName(QString::fromLatin1(named.name));
        figure->setFont(formFont(13, true));
        figure->setAlignment(Qt::AlignCenter);
        describeControl(*figure, tr(named.counts));
        heading->setBuddy(figure);
        grid->addWidget(heading, 1, at);
        grid->addWidget(meaning, 2, at);
        grid->addWidget(figure, 3, at);
        grid->setColumnStretch(at, 1);
        figures_[static_cast<std::size_t>(cell)] = figure;
    }
    grid->setRowStretch(2, 1);
}

void DisclosureBox::showFigures(const std::array<QString, 4>& texts)
{
    for (std::size_t cell = 0; cell < figures_.size(); ++cell)
        figures_[cell]->showValue(texts[cell]);
}

void DisclosureBox::showOutOfDate(bool outOfDate)
{
    for (FigureLabel* figure : figures_)
        greyOutOfDate(*figure, outOfDate);
}

} // namespace window
