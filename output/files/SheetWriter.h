#pragma once

#include <xlsxwriter.h>

namespace output {

// One worksheet being filled, keeping the first error: after one, nothing
// more is written.
class SheetWriter {
public:
    // name: nullptr for the workbook's default ("Sheet1", ...).
    SheetWriter(lxw_workbook* workbook, const char* name)
        : workbook_(workbook), sheet_(workbook_add_worksheet(workbook, name))
    {
        if (!sheet_)
            error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
    }

    lxw_error error() const { return error_; }

protected:
    bool failed() const { return error_ != LXW_NO_ERROR; }

    void keep(lxw_error error)
    {
        if (!failed())
            error_ = error;
    }

    lxw_format* addFormat()
    {
        lxw_format* format = workbook_add_format(workbook_);
        if (!format)
            keep(LXW_ERROR_MEMORY_MALLOC_FAILED);
        return format;
    }

    // Bold and centred, as headings are.
    lxw_format* addHeadingFormat()
    {
        lxw_format* format = addFormat();
        if (format) {
            format_set_bold(format);
            format_set_align(format, LXW_ALIGN_CENTER);
        }
        return format;
    }

    lxw_format* addNumberFormat(const char* picture)
    {
        lxw_format* format = addFormat();
        if (format)
            format_set_num_format(format, picture);
        return format;
    }

    lxw_workbook* workbook_;
    lxw_worksheet* sheet_;
    lxw_error error_ = LXW_NO_ERROR;
};

} // namespace output
