#pragma once

#include "ScheduleCharts.h"

#include <QString>

namespace window {

// Finds the charts module's entry point: in the program itself when it is
// linked in, else in libcalvorin-charts.so in the program's folder, loaded
// then and kept until the program ends.
class ChartsModule {
public:
    // The entry point, or null with the reason in error.
    static MakeScheduleCharts entry(QString& error);
};

} // namespace window
