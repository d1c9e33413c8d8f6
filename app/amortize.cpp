// amortize: the loan calculator's engine on the command line.
#include "calc/ComputeAction.h"
#include "calc/NumberReader.h"
#include "calc/ScheduleTable.h"
#include "output/Report.h"
#include "output/ReportActions.h"
#include "output/ReportPdf.h"
#include "output/SafeFile.h"
#include "output/ScheduleWorkbook.h"

#include <QGuiApplication>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using calc::InputField;

constexpr const char* usageText = R"(Usage: amortize [OPTION]...
Computes a vehicle loan's monthly payment schedule and prints it as CSV.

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
  --summary               print the nine summary figures instead of the rows
  --xlsx FILE             write the rows to the workbook FILE instead of printing them
  --report FILE.pdf       write the printed report to FILE.pdf instead
  --template PATH         the report's template (Amortization.rtm beside amortize)
  --help                  show this help

Numbers use "." as the decimal separator. Exit status: 0 done, 1 a value or
the loan was refused or the workbook could not be written, 2 wrong usage.
)";

const std::map<std::string, InputField> fieldOptions = {
    {"--amount", InputField::loanAmount},
    {"--rate", InputField::interestRate},
    {"--term", InputField::term},
    {"--extra-monthly", InputField::extraMonthly},
    {"--extra-yearly", InputField::extraYearly},
    {"--extra-once", InputField::extraOnce},
    {"--down", InputField::downPayment},
    {"--trade-in", InputField::tradeIn},
    {"--tax", InputField::salesTax},
};

std::string optionOf(InputField field)
{
    for (const auto& [option, f] : fieldOptions)
        if (f == field)
            return option;
    return {};
}

// The engine's user interface on a terminal: fields are option values and a
// message names the option that was refused.
class CommandLineUi : public calc::UserInterface {
public:
    CommandLineUi()
    {
        texts_ = {{InputField::loanAmount, "10000"},
                  {InputField::interestRate, "6"},
                  {InputField::term, "45"}};
    }

    void set(InputField field, std::string text) { texts_[field] = std::move(text); }

    std::string fieldText(InputField field) const override
    {
        const auto it = texts_.find(field);
        return it == texts_.end() ? "0" : it->second;
    }
    void setFieldText(InputField field, std::string_view text) override
    {
        texts_[field] = std::string(text);
    }
    void focusField(InputField field) override { focused_ = field; }
    void showMessage(std::string_view text) override { messages_.emplace_back(text); }

    // Prints what the engine said; true when it said anything.
    bool report(std::ostream& err) const
    {
        for (const auto& message : messages_) {
            err << "amortize: ";
            if (focused_)
                err << optionOf(*focused_) << ": ";
            err << message << '\n';
        }
        return !messages_.empty();
    }

private:
    std::map<InputField, std::string> texts_;
    std::vector<std::string> messages_;
    std::optional<InputField> focused_;
};

calc::Date today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<calc::Date> parseDate(const std::string& text)
{
    calc::Date date;
    std::int32_t parts[3] = {};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const auto end = i < 2 ? text.find('-', start) : text.size();
        if (end == std::string::npos || end == start ||
            !calc::tryStrToInt(std::string_view(text).substr(start, end - start), parts[i]) ||
            text[start] < '0' || text[start] > '9')
            return std::nullopt;
        start = end + 1;
    }
    date = {parts[0], parts[1], parts[2]};
    if (!calc::isValidDate(date))
        return std::nullopt;
    return date;
}

struct Options {
    CommandLineUi ui;
    calc::LoanChoices choices;
    bool summary = false;
    bool help = false;
    std::optional<std::string> workbookPath;
    std::optional<std::string> reportPath;
    std::optional<std::string> templatePath;
};

struct UsageError {
    std::string message;
};
struct ValueError {
    std::string message;
};

Options parseOptions(const std::vector<std::string>& args)
{
    Options options;
    options.choices.dateStart = options.choices.dateSpec = today();
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            inlineValue = option.substr(eq + 1);
            option.resize(eq);
        }
        const auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= args.size())
                throw UsageError{option + " needs a value"};
            return args[++i];
        };
        const auto date = [&]() {
            const std::string text = value();
            const auto parsed = parseDate(text);
            if (!parsed)
                throw ValueError{option + ": not a date (YYYY-MM-DD): " + text};
            return *parsed;
        };
        if (const auto it = fieldOptions.find(option); it != fieldOptions.end()) {
            options.ui.set(it->second, value());
        } else if (option == "--years" && !inlineValue) {
            options.choices.termType = calc::TermType::perYear;
        } else if (option == "--start") {
            options.choices.dateStart = date();
        } else if (option == "--extra-once-date") {
            options.choices.dateSpec = date();
        } else if (option == "--extra-month") {
            const std::string text = value();
            std::int32_t month = 0;
            if (!calc::tryStrToInt(text, month) || month < 1 || month > 12)
                throw ValueError{option + ": not a month from 1 to 12: " + text};
            options.choices.monthPay = month - 1;
        } else if (option == "--xlsx") {
            options.workbookPath = value();
        } else if (option == "--summary" && !inlineValue) {
            options.summary = true;
        } else if (option == "--report") {
            options.reportPath = value();
        } else if (option == "--template") {
            options.templatePath = value();
        } else if (option == "--help" && !inlineValue) {
            options.help = true;
        } else {
            throw UsageError{"unknown option: " + args[i]};
        }
    }
    if (options.templatePath && !options.reportPath)
        throw UsageError{"--template needs --report"};
    return options;
}

void printRows(const calc::ScheduleTable& table, const calc::FormatSettings& settings)
{
    std::string line;
    for (std::size_t f = 0; f < calc::scheduleFieldNames.size(); ++f) {
        if (f)
            line += ',';
        line += calc::scheduleFieldNames[f];
    }
    std::cout << line << '\n';
    for (int r = 0; r < table.recordCount(); ++r) {
        line.clear();
        for (int f = 0; f < calc::scheduleFieldCount; ++f) {
            if (f)
                line += ',';
            line += table.fieldText(r, static_cast<calc::ScheduleField>(f), settings);
        }
        std::cout << line << '\n';
    }
}

// Renders the report as "Show Report" fills it, into a PDF, without a display.
int writeReport(Options& options, calc::ScheduleTable& table, const calc::FormatSettings& settings,
                int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString pdfPath = QString::fromStdString(*options.reportPath);
    const QString templatePath = options.templatePath
                                     ? QString::fromStdString(*options.templatePath)
                                     : output::templatePath();
    output::Report report;
    std::optional<QString> error;
    const bool shown =
        output::showReport({options.ui, table, settings, options.choices.termType}, templatePath,
                           report, [&](const output::FilledReport& filled) {
                               error = output::writeReportPdf(filled, pdfPath);
                           });
    if (options.ui.report(std::cerr) || !shown)
        return 1;
    if (error) {
        std::cerr << "amortize: " << options.reportPath->c_str() << ": " << error->toStdString()
                  << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "amortize: " << error.message << "\n\n" << usageText;
        return 2;
    } catch (const ValueError& error) {
        std::cerr << "amortize: " << error.message << '\n';
        return 1;
    }
    if (options.help) {
        std::cout << usageText;
        return 0;
    }

    const calc::FormatSettings settings; // ".", "," and "/"
    calc::ScheduleTable table;
    const auto results = calc::computeLoan(options.ui, options.choices, settings, table);
    if (options.ui.report(std::cerr) || !results)
        return 1;
    if (options.workbookPath) {
        if (const auto error = output::replaceFile(
                *options.workbookPath,
                output::scheduleWorkbookWriter(table, results->totals.years, settings))) {
            std::cerr << "amortize: --xlsx: " << error->path << ": " << error->reason << '\n';
            return 1;
        }
    }
    if (options.reportPath)
        return writeReport(options, table, settings, argc, argv);
    if (options.summary) {
        for (const auto& item : results->summary)
            std::cout << item.caption << '\t' << item.value << '\n';
    } else if (!options.workbookPath) {
        printRows(table, settings);
    }
    return 0;
}
