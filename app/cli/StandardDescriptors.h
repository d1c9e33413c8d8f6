#pragma once

namespace cli {

// Opens a stand-in on each of standard input, output and error that is
// closed, so that no file the program opens later (a temporary file above
// all) takes its number and receives what was meant for the terminal. Each
// stand-in is open only the other way round: reading standard input or
// writing standard output or error still fails with "Bad file descriptor",
// as it would have on the closed descriptor.
void holdStandardDescriptors();

} // namespace cli
