#pragma once

#include "ReportLayout.h"
#include "calc/FormatSettings.h"
#include "calc/ScheduleTable.h"

namespace output {

// Everything a page of the report is drawn from: the layout with its header
// labels filled, and the schedule whose rows make the detail bands.
struct FilledReport {
    ReportLayout layout;
    const calc::ScheduleTable* table = nullptr;
    calc::FormatSettings settings;
};

} // namespace output
