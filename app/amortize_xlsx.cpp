// amortize-xlsx: amortize with the workbook, whose library amortize itself
// does not load. amortize runs it in its place for --xlsx.
#include "WorkbookWriter.h"
#include "cli/Amortize.h"

int main(int argc, char** argv)
{
    return cli::runAmortize(argc, argv, {writeWorkbook, {}});
}
