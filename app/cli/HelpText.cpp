#include "HelpText.h"

namespace cli {

const std::string_view helpText = R"(Usage: amortize [OPTION]...
Computes a vehicle loan's monthly payment schedule and prints it as CSV.

Loan:
  --amount X              loan amount (10000)
  --rate X                yearly interest in percent (6)
  --term N                term (45)
  --years                 the term is in years (otherwise months)
  --start YYYY-MM-DD      start date; the first payment is a month later (today)
  --extra-monthly X       added to every payment (0)
  --extra-yearly X        added to the payment in the month of --extra-month (0)
  --extra-month 1-12      month of the yearly extra payment (1)
  --extra-once X          added to the payment in the month of --extra-once-date (0)
  --extra-once-date DATE  month of the one-time extra payment (today)
  --down X                down payment (0)
  --trade-in X            trade-in value (0)
  --tax X                 sales tax in percent of the loan amount (0)
  --load FILE.loan        the inputs a loan file keeps (the defaults where it has
                          none); options after it override them

Output (the schedule as CSV unless one of these is given):
  --summary               print the nine summary figures instead of the rows
  --json                  print the loan as one JSON document: inputs, summary,
                          totals, years and rows
  --yearly                print the totals of each calendar year as CSV
  --afford BUDGET         print the highest loan amount whose monthly payment is
                          within BUDGET (with --json, as a JSON object)
  --batch FILE            compute a loan for each line of the CSV FILE ("-" for
                          standard input), whose header names loan options
                          without their dashes; print a line for each loan
                          (with --json, JSON Lines)
  --xlsx FILE             write the rows to the workbook FILE instead of printing
                          them ("-": standard output)
  --report FILE.pdf       write the printed report to FILE.pdf instead ("-":
                          standard output)
  --template PATH         the report's template (the shipped Amortization.rtm)
  --paper NAME            the report's paper: Letter, Legal, A4 or A5 (the
                          template's)
  --landscape             print the report across the paper

  -h, --help              show this help and exit
  --version               show the version and exit

A long option may be shortened to any unambiguous beginning ("--sum").
Numbers use "." as the decimal separator. Exit status: 0 done, 1 a value or
the loan was refused or an output could not be written, 2 wrong usage.
)";

const std::string_view versionText = "amortize (Calvorin) " CALVORIN_VERSION "\n";

} // namespace cli
