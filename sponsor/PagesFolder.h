#pragma once

#include <QString>

namespace sponsor {

// The folder of the pages shipped with the program, where a file name that
// CONFIG.INI gives for a page is looked up: beside the program in a build
// folder or a portable copy, with the program's data when installed.
QString pagesFolder();

} // namespace sponsor
