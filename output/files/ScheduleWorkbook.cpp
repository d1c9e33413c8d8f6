#include "ScheduleWorkbook.h"

#include "ScheduleSheet.h"
#include "WorkbookCheck.h"
#include "YearSheet.h"

namespace output {

std::optional<std::string> writeScheduleWorkbook(const std::string& path,
                                                 const calc::ScheduleTable& table,
                                                 std::span<const calc::YearTotals> years,
                                                 const calc::FormatSettings& settings)
{
    // Each row goes to a temporary file as soon as the next one starts, so a
    // long schedule costs no more memory than a short one; each sheet is
    // written in row order. The file itself is written when the workbook is
    // closed.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (!workbook)
        return lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED);
    ScheduleSheet schedule(workbook);
    schedule.write(table, settings);
    YearSheet byYear(workbook);
    if (schedule.error() == LXW_NO_ERROR)
        byYear.write(years);
    const lxw_error closeError = workbook_close(workbook);
    for (const lxw_error error : {schedule.error(), byYear.error(), closeError})
        if (error != LXW_NO_ERROR)
            return lxw_strerror(error);
    return std::nullopt;
}

ContentWriter scheduleWorkbookWriter(const calc::ScheduleTable& table,
                                     std::span<const calc::YearTotals> years,
                                     const calc::FormatSettings& settings)
{
    return [&table, years, settings](const FileSink& sink) {
        auto error = writeScheduleWorkbook(sink.path, table, years, settings);
        return error ? error : checkWorkbook(sink.path);
    };
}

} // namespace output
