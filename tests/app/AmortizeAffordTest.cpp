// --afford: the highest loan amount a monthly budget buys, checked at its
// boundary through amortize's own schedule: the answer's first payment is
// within the budget, a cent more is not.
#include "AmortizeRun.h"
#include "CaseName.h"

#include <charconv>
#include <gtest/gtest.h>

namespace {

using testsupport::amortize;

// The number after the first "key": in a JSON text.
double numberAfter(const std::string& json, const std::string& key)
{
    const auto at = json.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << key << " in " << json;
    double value = 0;
    const char* start = json.data() + at + key.size() + 3;
    std::from_chars(start, json.data() + json.size(), value);
    return value;
}

struct Budget {
    std::string name;
    std::string budget;
    std::vector<std::string> terms;
};

void PrintTo(const Budget& c, std::ostream* out)
{
    testsupport::printArguments(testsupport::concat({c.budget}, c.terms), out);
}

std::vector<std::string> plus(std::vector<std::string> arguments,
                              std::initializer_list<std::string> more)
{
    arguments.insert(arguments.end(), more);
    return arguments;
}

// The first monthly payment of a loan amount with the terms.
double firstPayment(const std::vector<std::string>& terms, const std::string& amount)
{
    const auto run = amortize(plus(terms, {"--amount", amount, "--json"}));
    EXPECT_EQ(run.status, 0) << run.err;
    return numberAfter(run.out, "monthlyPayment");
}

class Afford : public testing::TestWithParam<Budget> {};

TEST_P(Afford, GivesTheHighestAmountWithinTheBudget)
{
    const auto& c = GetParam();
    const auto plain = amortize(plus(c.terms, {"--afford", c.budget}));
    const auto json = amortize(plus(c.terms, {"--afford", c.budget, "--json"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(json.status, 0) << json.err;
    const std::string amount = plain.out.substr(0, plain.out.size() - 1);
    ASSERT_EQ(plain.out, amount + "\n");
    ASSERT_EQ(amount.size() - amount.find('.'), 3u) << "two decimals: " << amount;

    const double budget = std::stod(c.budget);
    EXPECT_EQ(numberAfter(json.out, "budget"), budget);
    EXPECT_EQ(numberAfter(json.out, "amount"), std::stod(amount));
    const double payment = numberAfter(json.out, "payment");
    EXPECT_LE(payment, budget);
    EXPECT_EQ(firstPayment(c.terms, amount), payment);

    char more[32];
    const double cent = std::stod(amount) + 0.01;
    *std::to_chars(more, more + sizeof more, cent, std::chars_format::fixed, 2).ptr = '\0';
    EXPECT_GT(firstPayment(c.terms, more), budget) << more;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Afford,
    testing::Values(
        Budget{"default loan", "450", {"--start", "2024-03-15"}},
        Budget{"term in years",
               "450",
               {"--rate", "7.9", "--term", "5", "--years", "--start", "2024-03-15"}},
        Budget{"down payment trade-in and tax",
               "612.34",
               {"--rate", "4.5", "--term", "72", "--down", "3000", "--trade-in", "4500", "--tax",
                "8.25", "--start", "2024-03-15"}},
        // The payment's double lies above the budget's long double.
        Budget{"interest-free", "299.99", {"--rate", "0", "--term", "36", "--start", "2024-03-15"}},
        Budget{"high rate", "199.99", {"--rate", "29.9", "--term", "24", "--start", "2024-03-15"}}),
    testsupport::caseName);

TEST(Afford, IgnoresExtraPayments)
{
    const std::vector<std::string> loan = {"--rate", "5", "--term", "60", "--afford", "450"};
    const auto plain = amortize(loan);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(amortize(plus(loan, {"--extra-monthly", "100", "--extra-yearly", "1000",
                                   "--extra-once", "5000"}))
                  .out,
              plain.out);
}

struct Refused {
    std::string name;
    std::vector<std::string> arguments;
    std::string error;
};

void PrintTo(const Refused& c, std::ostream* out)
{
    testsupport::printArguments(c.arguments, out);
}

class AffordRefuses : public testing::TestWithParam<Refused> {};

TEST_P(AffordRefuses, SaysWhy)
{
    const auto run = amortize(GetParam().arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "amortize: " + GetParam().error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AffordRefuses,
    testing::Values(
        Refused{"letters", {"--afford", "lots"}, "--afford: ADVISORY : Not a valid numeric value."},
        Refused{"zero",
                {"--afford", "0"},
                "--afford: ADVISORY : The monthly budget must be more than zero."},
        Refused{"negative",
                {"--afford", "-450", "--json"},
                "--afford: ADVISORY : The monthly budget must be more than zero."},
        Refused{"zero term",
                {"--afford", "450", "--term", "0"},
                "--term: Invalid floating point operation"},
        Refused{"letters for the tax",
                {"--afford", "450", "--tax", "x"},
                "--tax: ADVISORY : Not a valid numeric value."},
        Refused{"beyond the largest loan",
                {"--afford", "1e300", "--json"},
                "--afford: ADVISORY : This budget reaches beyond the largest loan amount that "
                "can be computed."}),
    testsupport::caseName);

} // namespace
