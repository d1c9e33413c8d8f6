#include "Amortize.h"

#include "HelpText.h"
#include "OutputStream.h"
#include "SiblingProgram.h"
#include "TerminalText.h"
#include "TextOutputs.h"
#include "UsageError.h"
#include "calc/ComputeAction.h"

#include <unistd.h>

namespace cli {

namespace detail {

// The program with the libraries of the report, and of the workbook.
constexpr std::string_view reportProgram = "amortize-report";
constexpr std::string_view workbookProgram = "amortize-report";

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

std::optional<AmortizeOptions> readOptions(int argc, char** argv, int& status)
{
    try {
        return parseAmortizeOptions(std::vector<std::string>(argv + 1, argv + argc), today());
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

int computeAndWrite(AmortizeOptions& options, const HeavyWriters& writers, OutputStream& out)
{
    const calc::FormatSettings settings; // ".", "," and "/"
    calc::ScheduleTable table;
    const auto summary = calc::runComputation(options.fields, options.choices, settings, table);
    if (printErrors(options.fields.messages()) || !summary)
        return 1;
    if (options.workbookPath) {
        if (const auto error = writers.workbook(*options.workbookPath, table)) {
            printError("--xlsx: " + escapeControls(*options.workbookPath) + ": " +
                       escapeControls(*error));
            return 1;
        }
    }
    if (options.reportPath)
        return printErrors(writers.report(options, table));
    if (options.summary)
        writeSummary(*summary, out);
    else if (!options.workbookPath)
        writeScheduleCsv(table.rows(), out);
    return 0;
}

} // namespace detail

int runAmortize(int argc, char** argv, const HeavyWriters& writers)
{
    int status = 0;
    auto options = detail::readOptions(argc, argv, status);
    if (!options)
        return status;
    OutputStream out(STDOUT_FILENO, "standard output");
    if (options->help || options->version) {
        out.write(options->help ? helpText : versionText);
        return detail::finish(out);
    }
    if (const int failed = detail::delegateIfNeeded(*options, writers, argv))
        return failed;
    status = detail::computeAndWrite(*options, writers, out);
    return std::max(status, detail::finish(out));
}

} // namespace cli
