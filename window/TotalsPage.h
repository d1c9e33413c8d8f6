#pragma once

#include "calc/Affordability.h"
#include "calc/Deal.h"
#include "calc/FormatSettings.h"
#include "calc/LoanTotals.h"

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace window {

class DisclosureBox;
class FigureLabel;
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

    // The page's first tab stop, the budget, after `previous`.
    void followInTabOrder(QWidget* previous);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    // "Find": the budget asks for its answer.
    void findAffordableRequested();
    // "Use this amount": the answer goes into "Loan Amount".
    void useAffordableRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr std::size_t figureCount = 8;
    static constexpr std::size_t worksheetLineCount = 17;

    void buildFigures();
    void buildNotes();
    void buildAffordability();
    void buildDeal();
    void buildYearGrid();
    // The notes that show, the deal and its box stack under the figures; the
    // grid takes the room left.
    void placeContents();
    int yearGridHeight() const;
    void showDeal(const calc::Deal& deal);
    QString money(const calc::Money& amount) const;
    QString extrasSaving(const calc::LoanTotals& totals) const;

    calc::FormatSettings settings_;
    YearTotalsModel* years_;
    // Where the figures' values start: past the widest caption, in the
    // user's language.
    int valueLeft_ = 0;
    std::optional<calc::Affordability> answer_;

    // The figures at the top, in the order of their captions.
    std::array<FigureLabel*, figureCount> figures_{};
    QLabel* summaryTotalNote_ = nullptr;
    QLabel* deletedRowsNote_ = nullptr;
    QLabel* extrasLeftOutNote_ = nullptr;
    QGroupBox* dealBox_ = nullptr;
    // The worksheet's figures in the order of its lines.
    std::array<FigureLabel*, worksheetLineCount> worksheetValues_{};
    DisclosureBox* disclosureBox_ = nullptr;
    QTableView* yearGrid_ = nullptr;
    QGroupBox* affordabilityBox_ = nullptr;
    QLineEdit* budgetEdit_ = nullptr;
    QPushButton* findButton_ = nullptr;
    FigureLabel* affordableAmountValue_ = nullptr;
    FigureLabel* affordableBorrowedValue_ = nullptr;
    QPushButton* useAmountButton_ = nullptr;
};

} // namespace window
