#include "AdMessage.h"

namespace sponsor {

std::optional<AdMessage> splitAdLine(QStringView line)
{
    const qsizetype headlineEnd = line.indexOf(u'|');
    if (headlineEnd < 0)
        return std::nullopt;
    const qsizetype descriptionEnd = line.indexOf(u'|', headlineEnd + 1);
    if (descriptionEnd < 0)
        return std::nullopt;
    const qsizetype urlStart = line.indexOf(u'{', descriptionEnd + 1);
    if (urlStart < 0)
        return std::nullopt;
    const qsizetype urlEnd = line.indexOf(u'}', urlStart + 1);
    if (urlEnd < 0)
        return std::nullopt;
    return AdMessage{
        line.first(headlineEnd).toString(),
        line.sliced(headlineEnd + 1, descriptionEnd - headlineEnd - 1).toString(),
        line.sliced(urlStart + 1, urlEnd - urlStart - 1).toString(),
    };
}

} // namespace sponsor
