/*
 * Writes schedule rows as CSV straight into buffers through raw pointers. Each line fits in
 * scheduleCsvLineRoom, so a caller makes that much room before writing one.
 */
#include "ScheduleCsv.h"

#include <algorithm>

namespace calc {

char* writeScheduleCsvLine(char* out, const ScheduleRow& row)
{
    const std::string_view date = row.date.view();
    out = std::copy(date.begin(), date.end(), out);
    for (double value :
         {row.payment, row.principalPaid, row.interestPaid, row.totalInterest, row.balance}) {
        *out++ = ',';
        out = writeTableText(out, value, ".");
    }
    *out++ = '\n';
    return out;
}

// size marks the written end; text is grown past it as scratch room and trimmed to it at the end.
void appendScheduleCsv(std::string& text, std::span<const ScheduleRow> rows)
{
    text += scheduleCsvHeading;
    std::size_t size = text.size();
    for (const ScheduleRow& row : rows) {
        // Room is ensured before each line, and doubling keeps the total number of resizes small.
        if (text.size() < size + scheduleCsvLineRoom)
            text.resize(std::max(size + scheduleCsvLineRoom, text.size() * 2));
        size =
            static_cast<std::size_t>(writeScheduleCsvLine(text.data() + size, row) - text.data());
    }
    text.resize(size);
}

bool writeScheduleCsv(std::span<const ScheduleRow> rows,
                      const std::function<bool(std::string_view)>& sink)
{
    constexpr std::size_t blockSize = 64 * 1024;
    // The extra line room lets a line begun just below blockSize still fit.
    std::string block(blockSize + scheduleCsvLineRoom, '\0');
    char* const begin = block.data();
    char* out = std::copy(scheduleCsvHeading.begin(), scheduleCsvHeading.end(), begin);
    for (const ScheduleRow& row : rows) {
        out = writeScheduleCsvLine(out, row);
        if (static_cast<std::size_t>(out - begin) >= blockSize) {
            if (!sink({begin, static_cast<std::size_t>(out - begin)}))
                return false;
            out = begin;
        }
    }
    // Skips an empty final call. With no rows, the heading alone is still handed over, since out
    // is past it.
    return out == begin || sink({begin, static_cast<std::size_t>(out - begin)});
}

} // namespace calc
