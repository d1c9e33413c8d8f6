// amortize: the loan calculator's engine on the command line. The workbook
// and the printed report are written by amortize-xlsx and amortize-report,
// which it runs in its place when they are asked for, so that nothing else
// loads their libraries.
#include "cli/Amortize.h"

int main(int argc, char** argv)
{
    return cli::runAmortize(argc, argv, {});
}
