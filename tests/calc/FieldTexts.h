#pragma once

#include "calc/ScheduleTable.h"

#include <string>
#include <vector>

namespace testsupport {

// The rows as a table shows them: each field's text, joined by commas, a
// line per row. This is how amortize printed its CSV before it had a writer
// of its own, and what that writer must still print.
inline std::string fieldTexts(const std::vector<calc::ScheduleRow>& rows,
                              const calc::FormatSettings& settings)
{
    calc::ScheduleTable table;
    table.replaceRows(rows);
    std::string text;
    for (int r = 0; r < table.recordCount(); ++r) {
        for (int f = 0; f < calc::scheduleFieldCount; ++f) {
            if (f)
                text += ',';
            text += table.fieldText(r, static_cast<calc::ScheduleField>(f), settings);
        }
        text += '\n';
    }
    return text;
}

} // namespace testsupport
