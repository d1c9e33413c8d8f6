#include "HelpText.h"

#include "CalvorinVersion.h"
#include "calc/LoanFields.h"

namespace cli {

namespace {

constexpr std::string_view usage = R"(Usage: amortize [OPTION]...
  or:  amortize --compare [--csv|--json] FILE.loan...
Computes a vehicle loan's monthly payment schedule and prints it as CSV.

Loan:
)";

constexpr std::string_view otherOptions =
    R"(  --load FILE.loan        the inputs a loan file keeps (the defaults where it
                          has none); options after it override them

Output (the schedule as CSV unless one of these is given):
  --summary               print the nine summary figures instead of the rows
  --json                  print the loan as one JSON document: inputs, summary,
                          totals, deal, disclosure, years and rows
  --deal                  print the deal (out-the-door price, cash at signing,
                          amount financed, total cost) and the contract's box
                          (APR, finance charge, amount financed, total of
                          payments)
  --yearly                print the totals of each calendar year as CSV
  --afford BUDGET         print the highest loan amount whose monthly payment is
                          within BUDGET (with --json, as a JSON object)
  --batch FILE            compute a loan for each line of the CSV FILE ("-" for
                          standard input), whose header names loan options
                          without their dashes; print a line for each loan
                          (with --json, JSON Lines)
  --xlsx FILE             write the rows to the workbook FILE instead of
                          printing them ("-": standard output)
  --report FILE.pdf       write the printed report to FILE.pdf instead ("-":
                          standard output)
  --template PATH         the report's template (the shipped Amortization.rtm)
  --paper NAME            the report's paper: Letter, Legal, A4 or A5 (the
                          template's)
  --landscape             print the report across the paper
  --compare FILE.loan...  set the loan files given side by side (up to 1000):
                          each figure, the cheapest deal and each other's
                          break-even rate (with --json, as a JSON object)
  --csv                   with --compare, print the comparison as CSV

  -h, --help              show this help and exit
  --version               show the version and exit

A long option may be shortened to any unambiguous beginning ("--sum").
Options may come before or after the files; "--" ends the options. Dates are
written YYYY-MM-DD.
Numbers use "." as the decimal separator. Exit status: 0 done, 1 a value or
the loan was refused or an output could not be written, 2 wrong usage.
)";

// Where an option's description starts, and how far lines of it are
// indented.
constexpr std::size_t descriptionColumn = 26;

// The widest line the help is written for.
constexpr std::size_t lineWidth = 80;

// "  --amount X              loan amount (default: 10000)"; a switch shows
// no default, and a "\n" in its text starts an indented line. A default that
// would reach past the line's width starts a line of its own.
void appendOption(std::string& text, const calc::LoanFieldRow& row)
{
    std::string line = std::string("  --").append(row.option.name);
    if (!row.option.isSwitch())
        line.append(" ").append(row.option.value);
    if (line.size() + 2 <= descriptionColumn)
        line.resize(descriptionColumn, ' ');
    else
        line += "\n" + std::string(descriptionColumn, ' ');
    std::string help(row.option.help);
    if (!row.option.isSwitch()) {
        const std::string defaultNote =
            "(default: " + std::string(row.defaultText.empty() ? "today" : row.defaultText) + ")";
        const std::size_t lastLineStart = help.rfind('\n') + 1; // 0 without a "\n"
        const std::size_t lastLineEnd = descriptionColumn + help.size() - lastLineStart;
        help += lastLineEnd + 1 + defaultNote.size() < lineWidth ? " " : "\n";
        help += defaultNote;
    }
    for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
        help.insert(at + 1, descriptionColumn, ' ');
    text += line + help + "\n";
}

} // namespace

std::string helpText()
{
    std::string text(usage);
    for (const calc::LoanFieldRow& row : calc::loanFields())
        appendOption(text, row);
    return text += otherOptions;
}

const std::string_view versionText = "amortize (Calvorin) " CALVORIN_VERSION "\n";

} // namespace cli
