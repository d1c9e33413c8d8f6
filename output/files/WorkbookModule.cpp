#include "WorkbookModule.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
calvorinMakeWorkbookWriter(const calc::ScheduleTable& table, const output::WorkbookFigures& figures,
                           const calc::FormatSettings& settings, output::ContentWriter& writer)
{
    static_assert(
        std::is_same_v<decltype(&calvorinMakeWorkbookWriter), output::MakeWorkbookWriter>);
    writer = output::scheduleWorkbookWriter(table, figures, settings);
}
