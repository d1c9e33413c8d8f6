#include "Amortization.h"

#include "DateSerial.h"
#include "FloatError.h"
#include "Messages.h"
#include "Rounding.h"

#include <cmath>

namespace calc {

namespace {

// Thrown inside the walk for an advisory; caught below like a FloatError.
struct Advisory {
    std::string_view message;
};

// Raises the fault the x87 unit would have raised for a result.
long double checked(long double value)
{
    if (std::isnan(value))
        detail::throwInvalidOperation();
    if (std::isinf(value))
        detail::throwOverflow();
    return value;
}

long double financedAmount(const LoanInputs& in)
{
    const long double tax = in.salesTax / 100;
    return checked(in.loanAmount * tax + (in.loanAmount - in.downPayment - in.tradeIn));
}

long double monthlyRate(const LoanInputs& in)
{
    const std::int64_t months = in.months();
    const long double years = in.choices.termType == TermType::perYear ? in.term : in.term / 12.0L;
    // A zero term divides zero by zero.
    if (months == 0)
        throw FloatError::invalidOperation();
    return checked(checked(in.interestRate * years / 100) / months);
}

// True when adding the rate to 1 changes nothing: the loan bears no interest.
bool interestFree(long double rate)
{
    return 1 + rate == 1;
}

long double basePayment(long double financed, long double rate, std::int64_t months)
{
    if (interestFree(rate))
        return checked(financed / months);
    const long double g = intPower(1 + rate, months);
    // For a power beyond the long double range the formula tends to the
    // month's interest.
    if (std::isinf(g))
        return checked(rate * financed);
    if (g == 1)
        throw FloatError::divisionByZero();
    return checked((g * rate) / (g - 1) * financed);
}

// Month and year as one number, for comparing payment months.
int monthIndex(const Date& date)
{
    return date.year * 12 + date.month - 1;
}

class Walk {
public:
    Walk(const LoanInputs& in, const FormatSettings& settings, long double rate,
         long double payment)
        : in_(in), monthYear_(settings.dateSeparator), rate_(rate), basePayment_(payment),
          oneTimeIndex_(monthIndex(in.choices.dateSpec))
    {}

    std::vector<ScheduleRow> run(long double financed)
    {
        owed_ = financed;
        lowestOwed_ = financed;
        date_ = nextMonth(in_.choices.dateStart);
        std::vector<ScheduleRow> rows;
        rows.reserve(expectedRows());
        for (;;) {
            rows.push_back(nextRow());
            if (!(owed_ > 0))
                return rows;
            date_ = nextMonth(date_);
            guardProgress();
        }
    }

private:
    static Date nextMonth(const Date& date)
    {
        const auto next = incMonth(date);
        if (!next)
            throw Advisory{message::pastYear9999};
        return *next;
    }

    std::size_t expectedRows() const
    {
        const std::int64_t months = in_.months();
        return months > 0 && months < 200000 ? static_cast<std::size_t>(months) + 1 : 0;
    }

    long double paymentOfMonth() const
    {
        long double payment = basePayment_ + in_.addMonthlyPayment;
        if (date_.month == in_.choices.monthPay + 1)
            payment += in_.addSpecMonthPayment;
        if (monthIndex(date_) == oneTimeIndex_)
            payment += in_.addSpecPayment;
        return checked(payment);
    }

    ScheduleRow nextRow()
    {
        const long double payment = paymentOfMonth();
        const bool capped = owed_ < payment;
        ScheduleRow row;
        row.payment = roundToThousandths(capped ? owed_ : payment);
        row.date = DateText(monthYear_(date_.month, date_.year));
        row.interestPaid = roundToThousandths(checked(owed_ * rate_));
        totalInterest_ += row.interestPaid;
        row.totalInterest = narrow(totalInterest_);
        row.principalPaid = narrow(static_cast<long double>(row.payment) -
                                   static_cast<long double>(row.interestPaid));
        owed_ = capped ? 0 : checked(owed_ - row.principalPaid);
        row.balance = roundToThousandths(owed_);
        return row;
    }

    // The amount owed must fall below its lowest point within twelve months,
    // unless a one-time payment still lies ahead.
    void guardProgress()
    {
        if (owed_ < lowestOwed_) {
            lowestOwed_ = owed_;
            monthsWithoutProgress_ = 0;
            return;
        }
        const bool oneTimeAhead = in_.addSpecPayment > 0 && oneTimeIndex_ >= monthIndex(date_);
        if (++monthsWithoutProgress_ >= 12 && !oneTimeAhead)
            throw Advisory{message::neverPaysOff};
    }

    const LoanInputs& in_;
    MonthYearWriter monthYear_;
    const long double rate_;
    const long double basePayment_;
    const int oneTimeIndex_;
    long double owed_ = 0;
    long double lowestOwed_ = 0;
    long double totalInterest_ = 0;
    int monthsWithoutProgress_ = 0;
    Date date_;
};

} // namespace

std::variant<Amortization, ComputeFailure> computeAmortization(const LoanInputs& inputs,
                                                               const FormatSettings& settings)
{
    try {
        Amortization result;
        result.financedAmount = financedAmount(inputs);
        if (!(result.financedAmount > 0))
            return ComputeFailure{std::string(message::amountZero)};
        result.monthlyRate = monthlyRate(inputs);
        result.basePayment =
            basePayment(result.financedAmount, result.monthlyRate, inputs.months());
        const long double walkRate = interestFree(result.monthlyRate) ? 0 : result.monthlyRate;
        result.rows =
            Walk(inputs, settings, walkRate, result.basePayment).run(result.financedAmount);
        return result;
    } catch (const FloatError& error) {
        return ComputeFailure{error.what()};
    } catch (const Advisory& advisory) {
        return ComputeFailure{std::string(advisory.message)};
    }
}

} // namespace calc
