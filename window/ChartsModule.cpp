#include "ChartsModule.h"

#include "shipped/ProgramModule.h"

namespace window {

MakeScheduleCharts ChartsModule::entry(QString& error)
{
    std::string why;
    const auto make = shipped::ProgramModule("libcalvorin-charts.so")
                          .entryAs<MakeScheduleCharts>(makeScheduleChartsSymbol, why);
    if (!make)
        error = QString::fromStdString(why);
    return make;
}

} // namespace window
