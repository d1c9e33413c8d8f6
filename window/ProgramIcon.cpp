#include "ProgramIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

// The icon is compiled into this static library: naming its resource keeps
// the linker from leaving it out.
static void loadIconResource()
{
    Q_INIT_RESOURCE(program_icon);
}

namespace window {

QIcon programIcon()
{
    loadIconResource();
    constexpr int side = 64;
    const QByteArray pixels =
        QResource(QStringLiteral(":/calvorin/icon-64.rgba")).uncompressedData();
    if (pixels.size() != side * side * 4)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                       QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace window
