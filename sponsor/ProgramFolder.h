#pragma once

#include <QString>

namespace sponsor {

// The folder of the running program, where CONFIG.INI and the pages shipped
// with it live.
QString programFolder();

} // namespace sponsor
