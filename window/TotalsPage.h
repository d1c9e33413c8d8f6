#pragma once

#include "calc/Affordability.h"
#include "calc/Deal.h"
#include "calc/FormatSettings.h"
#include "calc/LoanTotals.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace window {

class DisclosureBox;
class YearTotalsModel;

// The "Totals" tab of the results: what the computed loan costs in all,
// with captions a buyer understands, the deal as a dealer's worksheet has it
// and the box of its contract, the payments by calendar year below them,
// and "What can I afford?": the highest loan amount a monthly budget buys.
// Taller than the tab at the window's design size: it asks for the height
// its contents need at a width, and its grid takes any room beyond that.
class TotalsPage : public QWidget {
    Q_OBJECT
public:
    explicit TotalsPage(const calc::FormatSettings& settings, QWidget* parent = nullptr);
    ~TotalsPage() override;

    // The figures of a successful computation; they stay until the next.
    void showTotals(const calc::LoanTotals& totals, const calc::Deal& deal);
    // Rows were deleted from the schedule's grid: the figures still
    // describe the computation, and say so.
    void noteDeletedRows();
    // The figures no longer answer the window's inputs, or do again.
    void showOutOfDate(bool outOfDate);

    // The budget as typed, read and refused as the loan's fields are;
    // nothing once refused (the advisory has been shown).
    std::optional<long double> readBudget(QWidget* form);
    // The answer, and whether the loan's extra payments, which the answer
    // leaves out, make its monthly payments higher than the budget.
    void showAffordability(const calc::Affordability& answer, bool leavesOutExtras);
    void clearAffordability();
    // The answer as "Loan Amount" reads it: a plain number with cents.
    QString affordableAmountText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    QLabel* amountFinancedValue;
    QLabel* salesTaxValue;
    QLabel* paymentCountValue;
    QLabel* payoffValue;
    QLabel* totalPaidValue;
    QLabel* totalInterestValue;
    QLabel* totalCostValue;
    QLabel* extrasSaveValue;
    QLabel* summaryTotalNote;
    QLabel* deletedRowsNote;
    QLabel* extrasLeftOutNote;
    QGroupBox* dealBox;
    // The deal's figures in the order of its lines; each is named after its
    // caption for a screen reader.
    std::vector<QLabel*> dealValues;
    DisclosureBox* disclosureBox;
    QTableView* yearGrid;
    QLineEdit* budgetEdit;
    QPushButton* findButton;
    QLabel* affordableAmountValue;
    QLabel* affordableFinancedValue;
    QPushButton* useAmountButton;
    QGroupBox* affordabilityBox;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFigures();
    void explainFigures();
    void buildAffordability();
    void buildDeal();
    void buildYearGrid();
    // The notes that show, the deal and its box stack under the figures; the
    // grid takes the room left.
    void placeContents();
    int yearGridHeight() const;
    void showDeal(const calc::Deal& deal);
    QString money(const calc::Money& amount) const;
    QString count(std::int64_t number) const;
    QString rate(long double percent) const;
    QString extrasSaving(const calc::LoanTotals& totals) const;

    calc::FormatSettings settings_;
    YearTotalsModel* years_;
    // Where the figures' values start: past the widest caption, in the
    // user's language.
    int valueLeft_ = 0;
    std::optional<calc::Affordability> answer_;
};

} // namespace window
