#include "ProgramIcon.h"

// The icons are compiled into this static library: naming their resource
// keeps the linker from leaving it out.
static void loadIconResource()
{
    Q_INIT_RESOURCE(program_icon);
}

namespace window {

QIcon programIcon()
{
    loadIconResource();
    QIcon icon;
    for (const int size : {32, 64, 128})
        icon.addFile(QStringLiteral(":/calvorin/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace window
