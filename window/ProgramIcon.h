#pragma once

#include <QIcon>

namespace window {

// Calvorin's icon, for the title bars of its windows.
QIcon programIcon();

} // namespace window
