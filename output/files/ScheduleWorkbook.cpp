#include "ScheduleWorkbook.h"

#include "DealSheet.h"
#include "ScheduleSheet.h"
#include "WorkbookCheck.h"
#include "YearSheet.h"

#include <cerrno>
#include <cstring>

namespace output {

namespace {

// Why the workbook failed: for a file libxlsxwriter could not write, the
// system's reason ("No space left on device") that it left in errno, as its
// own messages report it; otherwise its words for the error.
std::string reasonOf(lxw_error error, int systemError)
{
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (systemError != 0)
            return std::strerror(systemError);
        break;
    default:
        break;
    }
    return lxw_strerror(error);
}

} // namespace

std::optional<std::string> writeScheduleWorkbook(const std::string& path,
                                                 const calc::ScheduleTable& table,
                                                 const WorkbookFigures& figures,
                                                 const calc::FormatSettings& settings)
{
    // Each row goes to a temporary file as soon as the next one starts, so a
    // long schedule costs no more memory than a short one; each sheet is
    // written in row order. The file itself is written when the workbook is
    // closed.
    errno = 0;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (!workbook)
        return lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED);
    ScheduleSheet schedule(workbook);
    schedule.write(table, settings, figures.heading);
    YearSheet byYear(workbook);
    if (schedule.error() == LXW_NO_ERROR)
        byYear.write(figures.years);
    lxw_error dealError = LXW_NO_ERROR;
    if (figures.deal && byYear.error() == LXW_NO_ERROR) {
        DealSheet deal(workbook);
        deal.write(*figures.deal);
        dealError = deal.error();
    }
    const lxw_error closeError = workbook_close(workbook);
    const int systemError = errno;
    for (const lxw_error error : {schedule.error(), byYear.error(), dealError, closeError})
        if (error != LXW_NO_ERROR)
            return reasonOf(error, systemError);
    return std::nullopt;
}

ContentWriter scheduleWorkbookWriter(const calc::ScheduleTable& table,
                                     const WorkbookFigures& figures,
                                     const calc::FormatSettings& settings)
{
    return [&table, figures, settings](const FileSink& sink) {
        auto error = writeScheduleWorkbook(sink.path, table, figures, settings);
        return error ? error : checkWorkbook(sink.path);
    };
}

} // namespace output
