#include "Amortization.h"

#include "DateSerial.h"
#include "FloatError.h"
#include "LoanFormulas.h"
#include "Messages.h"

#include <climits>

namespace calc {

namespace {

// Thrown inside the walk for an advisory; caught below like a FloatError.
struct Advisory {
    std::string_view message;
};

using detail::checked;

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
          oneTimeIndex_(monthIndex(in.choices.dateSpec)),
          awaitedIndex_(in.addSpecPayment > 0 ? oneTimeIndex_ : INT_MIN)
    {}

    std::vector<ScheduleRow> run(long double financed)
    {
        owed_ = financed;
        date_ = nextMonth(in_.choices.dateStart);
        std::vector<ScheduleRow> rows;
        rows.reserve(expectedRows());
        for (;;) {
            const long double owedBefore = owed_;
            rows.push_back(nextRow());
            if (!(owed_ > 0))
                return rows;
            guardProgress(owedBefore);
            date_ = nextMonth(date_);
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
        row.payment = detail::storedPayment(owed_, payment);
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

    // A month that leaves the amount owed where it was, or raises it, counts
    // towards the refusal; twelve in a row mean the loan is never paid off.
    // Until the month of a one-time payment they do not count, since that
    // payment may still end the loan.
    void guardProgress(long double owedBefore)
    {
        if (owed_ < owedBefore) {
            monthsWithoutProgress_ = 0;
            return;
        }
        if (monthIndex(date_) <= awaitedIndex_)
            return;
        if (++monthsWithoutProgress_ >= 12)
            throw Advisory{message::neverPaysOff};
    }

    const LoanInputs& in_;
    MonthYearWriter monthYear_;
    const long double rate_;
    const long double basePayment_;
    const int oneTimeIndex_;
    const int awaitedIndex_; // the month of a positive one-time payment
    long double owed_ = 0;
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
        result.financedAmount = detail::financedAmount(inputs);
        if (!(result.financedAmount > 0))
            return ComputeFailure{std::string(message::amountZero)};
        result.monthlyRate = detail::monthlyRate(inputs);
        result.basePayment =
            detail::basePayment(result.financedAmount, result.monthlyRate, inputs.months());
        const long double walkRate =
            detail::interestFree(result.monthlyRate) ? 0 : result.monthlyRate;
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
