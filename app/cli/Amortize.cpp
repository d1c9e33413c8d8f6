#include "Amortize.h"

#include "Batch.h"
#include "CentsText.h"
#include "DealText.h"
#include "HelpText.h"
#include "JsonWriter.h"
#include "LoanJson.h"
#include "OfferComparison.h"
#include "OutputStream.h"
#include "SamePath.h"
#include "SiblingProgram.h"
#include "StandardDescriptors.h"
#include "TerminalText.h"
#include "TextOutputs.h"
#include "UsageError.h"
#include "calc/Affordability.h"
#include "calc/ComputeAction.h"
#include "calc/Messages.h"
#include "calc/NumberReader.h"

#include <unistd.h>

namespace cli {

namespace detail {

// The programs with the libraries of the report, and of the workbook.
constexpr std::string_view reportProgram = "amortize-report";
constexpr std::string_view workbookProgram = "amortize-xlsx";

void printError(std::string_view message)
{
    OutputStream err(STDERR_FILENO, "standard error");
    err.write("amortize: ");
    err.write(message);
    err.put('\n');
    err.flush();
}

int printErrors(const std::vector<std::string>& messages)
{
    for (const auto& message : messages)
        printError(message);
    return messages.empty() ? 0 : 1;
}

// Standard output at the end: a failed write is an error like any other.
int finish(OutputStream& out)
{
    if (out.flush())
        return 0;
    printError(out.error());
    return 1;
}

// The files a command reads, each after the option that names it.
std::vector<std::pair<std::string_view, std::string>> inputsOf(const AmortizeOptions& options)
{
    std::vector<std::pair<std::string_view, std::string>> inputs;
    for (const std::string& path : options.loadPaths)
        inputs.emplace_back("--load", path);
    if (options.batchPath)
        inputs.emplace_back("--batch", *options.batchPath);
    if (options.templatePath)
        inputs.emplace_back("--template", *options.templatePath);
    return inputs;
}

// An output written over a file the command reads would destroy it: a loan
// or a template replaced by a workbook, a batch reading its own results.
void refuseOutputsOverInputs(const AmortizeOptions& options)
{
    const std::pair<std::string_view, const std::optional<std::string>*> outputs[] = {
        {"--xlsx", &options.workbookPath}, {"--report", &options.reportPath}};
    for (const auto& [input, inputPath] : inputsOf(options)) {
        for (const auto& [output, outputPath] : outputs)
            if (*outputPath && **outputPath != "-" && samePath(**outputPath, inputPath))
                throw UsageError(std::string(output) + " and " + std::string(input) +
                                 " name the same file");
        if (standardOutputIs(inputPath))
            throw ValueError("standard output is the file that " + std::string(input) + " reads");
    }
}

std::optional<AmortizeOptions> readOptions(int argc, char** argv, int& status)
{
    try {
        auto options =
            parseAmortizeOptions(std::vector<std::string>(argv + 1, argv + argc), today());
        if (!options.help && !options.version)
            refuseOutputsOverInputs(options);
        return options;
    } catch (const UsageError& error) {
        printError(std::string(error.what()) + "\nTry 'amortize --help'.");
        status = 2;
    } catch (const ValueError& error) {
        printError(error.what());
        status = 1;
    }
    return std::nullopt;
}

// Hands the command to a sibling program when this one lacks a writer it
// needs. Returns only when that program cannot be started.
int delegateIfNeeded(const AmortizeOptions& options, const HeavyWriters& writers, char** argv)
{
    std::string_view program;
    std::string_view option;
    if (options.reportPath && !writers.report)
        program = reportProgram, option = "--report";
    else if (options.workbookPath && !writers.workbook)
        program = workbookProgram, option = "--xlsx";
    else
        return 0;
    printError(std::string(option) + ": " + escapeControls(execSibling(program, argv)));
    return 1;
}

// The highest loan amount a monthly budget buys.
int writeAffordable(AmortizeOptions& options, OutputStream& out)
{
    const calc::FormatSettings settings;
    long double budget = 0;
    OptionFields& fields = options.loan.fields;
    const auto inputs = calc::readLoanInputs(fields, settings);
    if (!inputs)
        return printErrors(fields.messages());
    if (!calc::tryStrToFloat(*options.budget, settings, budget)) {
        printError("--afford: " + std::string(calc::message::notNumeric));
        return 1;
    }
    const auto outcome = calc::affordableLoan(budget, *inputs, settings);
    if (const auto* failure = std::get_if<calc::ComputeFailure>(&outcome)) {
        printError(failureMessage(
            options.loan, *failure, *inputs,
            [&](const calc::LoanInputs& terms) {
                return calc::failureOf(calc::affordableLoan(budget, terms, settings));
            },
            "--afford"));
        return 1;
    }
    const auto& affordable = std::get<calc::Affordability>(outcome);
    if (!options.json) {
        out.write(centsText(affordable.loanAmount) + "\n");
        return 0;
    }
    std::string text;
    JsonWriter json(text);
    json.beginObject();
    json.key("budget");
    json.real(budget);
    json.key("amount");
    json.number(centsText(affordable.loanAmount));
    json.key("payment");
    json.real(affordable.payment);
    writeMoney(json, "amountFinanced", calc::centsOf(affordable.amountFinanced));
    json.endObject();
    out.write(text + "\n");
    return 0;
}

void writeLoanJson(const calc::ComputedLoan& loan, const calc::LoanFigures& figures,
                   OutputStream& out)
{
    std::string text;
    JsonWriter json(text, [&out](std::string& written) {
        out.write(written);
        written.clear();
    });
    json.beginObject();
    writeLoanMembers(json, loan, figures, true);
    json.endObject();
    text += '\n';
    out.write(text);
}

// Writes the workbook and the report the options ask for.
int writeFiles(AmortizeOptions& options, const HeavyWriters& writers,
               const calc::ComputedLoan& loan, const std::optional<calc::LoanFigures>& figures)
{
    calc::ScheduleTable table;
    table.replaceRows(loan.amortization.rows);
    if (options.workbookPath) {
        if (const auto error = writers.workbook(*options.workbookPath, table, figures->totals.years,
                                                figures->deal)) {
            printError(outputFailure("--xlsx", *options.workbookPath, *error));
            return 1;
        }
    }
    return options.reportPath ? printErrors(writers.report(options, table)) : 0;
}

// Writes what the options ask of a computed loan.
int writeLoan(AmortizeOptions& options, const HeavyWriters& writers, const calc::ComputedLoan& loan,
              OutputStream& out)
{
    const calc::FormatSettings settings;
    std::optional<calc::LoanFigures> figures;
    // The savings and the deal's box walk a loan with extras a second time:
    // only the outputs that show them compute them.
    if (options.json || options.deal || options.workbookPath)
        figures = calc::computeLoanFigures(loan.inputs, loan.amortization, settings);
    else if (options.yearly)
        figures = calc::LoanFigures{calc::computeRowTotals(loan.inputs, loan.amortization), {}};
    if (options.workbookPath || options.reportPath)
        if (const int status = writeFiles(options, writers, loan, figures))
            return status;
    if (options.summary)
        writeSummary(calc::makeSummary(loan.inputs, loan.amortization, settings), out);
    else if (options.json)
        writeLoanJson(loan, *figures, out);
    else if (options.deal)
        out.write(dealText(figures->deal));
    else if (options.yearly)
        writeYearlyCsv(figures->totals.years, out);
    else if (!options.workbookPath && !options.reportPath)
        writeScheduleCsv(loan.amortization.rows, out);
    return 0;
}

// The loan files side by side; a file that cannot be compared is named,
// and the others are compared still.
int compareFiles(const AmortizeOptions& options, OutputStream& out)
{
    const LoadedOffers loaded = loadOffers(options.compareFiles, today());
    int status = printErrors(loaded.refusals);
    if (loaded.offers.empty())
        return 1;
    const auto comparison =
        calc::compareDeals(comparedOffers(loaded.offers), calc::FormatSettings{});
    if (options.csv)
        writeComparisonCsv(loaded.offers, comparison, out);
    else if (options.json)
        writeComparisonJson(loaded.offers, comparison, out);
    else
        writeComparisonText(loaded.offers, comparison, out);
    return status;
}

int computeAndWrite(AmortizeOptions& options, const HeavyWriters& writers, OutputStream& out)
{
    if (options.compare)
        return compareFiles(options, out);
    if (options.batchPath)
        return printErrors(runBatch(options, out));
    if (options.budget)
        return writeAffordable(options, out);
    const auto loan = computeLoan(options.loan);
    if (printErrors(options.loan.fields.messages()) || !loan)
        return 1;
    return writeLoan(options, writers, *loan, out);
}

} // namespace detail

std::string outputFailure(std::string_view option, const std::string& path,
                          const std::string& reason)
{
    if (path == "-")
        return "standard output: " + escapeControls(reason);
    return std::string(option) + ": " + escapeControls(path) + ": " + escapeControls(reason);
}

int runAmortize(int argc, char** argv, const HeavyWriters& writers)
{
    holdStandardDescriptors();
    int status = 0;
    auto options = detail::readOptions(argc, argv, status);
    if (!options)
        return status;
    OutputStream out(STDOUT_FILENO, "standard output");
    if (options->help || options->version) {
        out.write(options->help ? helpText() : std::string(versionText));
        return detail::finish(out);
    }
    if (const int failed = detail::delegateIfNeeded(*options, writers, argv))
        return failed;
    status = detail::computeAndWrite(*options, writers, out);
    return std::max(status, detail::finish(out));
}

} // namespace cli
