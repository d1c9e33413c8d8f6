// The one file that holds the path of the amortize under test: a path of the
// build folder in a definition of every file would make each of them miss
// the compiler cache in another clone.
#include "AmortizeRun.h"

namespace testsupport {

const char* amortizeProgram()
{
    return AMORTIZE_PATH;
}

} // namespace testsupport
