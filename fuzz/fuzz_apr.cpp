// The APR solver: an amount and runs of monthly payments in, a rate out that
// the payments, summed one by one, show to be the root rounded to the
// thousandth; or none, only where no rate can be given.
#include "FuzzCheck.h"
#include "calc/Apr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Enough for a walk to December 9999, few enough to sum them one by one.
constexpr std::size_t maxPayments = 100000;

long double readAmount(const std::uint8_t* data)
{
    long double value = 0;
    std::memcpy(&value, data, 10); // the x87 value bits; the rest is padding
    return value;
}

// Each 10 bytes: a payment (a double) and how many months it repeats (1 to
// 65,536).
std::vector<double> readPayments(const std::uint8_t* data, std::size_t size)
{
    std::vector<double> payments;
    for (; size >= 10 && payments.size() < maxPayments; data += 10, size -= 10) {
        double payment = 0;
        std::memcpy(&payment, data, 8);
        const std::size_t count = 1 + (data[8] | std::size_t{data[9]} << 8);
        payments.insert(payments.end(), std::min(count, maxPayments - payments.size()), payment);
    }
    return payments;
}

// The logarithm of each payment, -inf for 0.
std::vector<long double> logsOf(const std::vector<double>& payments)
{
    std::vector<long double> logs;
    logs.reserve(payments.size());
    for (const double payment : payments)
        logs.push_back(logs.empty() || payment != payments[logs.size() - 1]
                           ? std::log(static_cast<long double>(payment))
                           : logs.back());
    return logs;
}

// ln of the payments' worth at a monthly force of interest x, term by term
// in logarithms, so that neither a huge nor a tiny worth is lost.
long double logWorth(const std::vector<long double>& logs, long double x)
{
    long double largest = -std::numeric_limits<long double>::infinity();
    std::vector<long double> terms;
    for (std::size_t k = 0; k < logs.size(); ++k) {
        if (std::isinf(logs[k]))
            continue;
        terms.push_back(logs[k] - static_cast<long double>(k + 1) * x);
        largest = std::max(largest, terms.back());
    }
    long double sum = 0;
    for (const long double term : terms)
        sum += std::exp(term - largest);
    return largest + std::log(sum);
}

long double forceOfPercent(long double percent)
{
    return std::log1p(percent / 1200);
}

bool isLoan(const std::vector<double>& payments, long double amount)
{
    const auto fine = [](double p) { return p >= 0 && std::isfinite(p); };
    return amount > 0 && std::isfinite(amount) &&
           std::all_of(payments.begin(), payments.end(), fine) &&
           std::any_of(payments.begin(), payments.end(), [](double p) { return p > 0; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return 0;
    const long double amount = readAmount(data);
    const std::vector<double> payments = readPayments(data + 10, size - 10);
    calc::PaymentStream stream;
    long double total = 0;
    for (const double payment : payments) {
        stream.add(payment);
        total += payment;
    }
    const auto apr = stream.annualPercentageRate(amount);
    if (!isLoan(payments, amount)) {
        FUZZ_CHECK(!apr);
        return 0;
    }
    const long double logAmount = std::log(amount);
    if (!apr) {
        // Only a rate beyond the range of long double goes unanswered.
        FUZZ_CHECK(std::log(total) - logAmount > 11000);
        return 0;
    }
    FUZZ_CHECK(std::isfinite(*apr) && *apr >= -1200);
    // Where the rate is shown to the thousandth, the root lies within half a
    // thousandth of it; beyond, within the precision of long double.
    const bool toTheThousandth = std::fabs(*apr) * 1000 < 0x1p62L;
    const long double below = toTheThousandth ? *apr - 0.0005L : *apr - std::fabs(*apr) * 1e-15L;
    const long double above = toTheThousandth ? *apr + 0.0005L : *apr + std::fabs(*apr) * 1e-15L;
    constexpr long double slack = 1e-12L; // the sums' own rounding
    const std::vector<long double> logs = logsOf(payments);
    if (below > -1200)
        FUZZ_CHECK(logWorth(logs, forceOfPercent(below)) >= logAmount - slack);
    FUZZ_CHECK(logWorth(logs, forceOfPercent(above)) <= logAmount + slack);
    return 0;
}
