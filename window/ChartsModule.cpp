#include "ChartsModule.h"

#include "shipped/ProgramModule.h"

namespace window {

MakeScheduleCharts ChartsModule::entry(QString& error)
{
    std::string why;
    void* found =
        shipped::ProgramModule("libcalvorin-charts.so").entry(makeScheduleChartsSymbol, why);
    if (!found)
        error = QString::fromStdString(why);
    return reinterpret_cast<MakeScheduleCharts>(found);
}

} // namespace window
