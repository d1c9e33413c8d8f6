#pragma once

#include <string_view>

namespace calc::message {

inline constexpr std::string_view notNumeric = "ADVISORY : Not a valid numeric value.";
inline constexpr std::string_view termNotNumeric = "ADVISORY : Unable to convert term to numeric.";
inline constexpr std::string_view amountZero = "ADVISORY : Loan amount resulted to zero.";
inline constexpr std::string_view dealAmountOutOfRange =
    "ADVISORY : This amount must be from 0 to 1,000,000,000.";
inline constexpr std::string_view neverPaysOff = "ADVISORY : The payments never pay off the loan.";
inline constexpr std::string_view pastYear9999 =
    "ADVISORY : The schedule would run past December 9999.";
inline constexpr std::string_view budgetNotPositive =
    "ADVISORY : The monthly budget must be more than zero.";
inline constexpr std::string_view budgetBuysNothing =
    "ADVISORY : No loan amount has a monthly payment within this budget.";
inline constexpr std::string_view budgetTooLarge =
    "ADVISORY : This budget reaches beyond the largest loan amount that can be computed.";
inline constexpr std::string_view noRecords = "ADVISORY : No records to process";

} // namespace calc::message
