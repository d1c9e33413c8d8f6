#include "PageText.h"

#include "HtmlText.h"
#include "TextDecoding.h"

#include <QStringDecoder>

namespace sponsor {

namespace {

bool isHtml(QStringView mimeType)
{
    return mimeType.isEmpty() || mimeType.compare(u"text/html", Qt::CaseInsensitive) == 0 ||
           mimeType.compare(u"application/xhtml+xml", Qt::CaseInsensitive) == 0;
}

bool isText(QStringView mimeType)
{
    return mimeType.startsWith(u"text/", Qt::CaseInsensitive);
}

} // namespace

QString decodePage(QByteArrayView body)
{
    if (const auto marked = QStringConverter::encodingForData(body); marked) {
        QStringDecoder decoder(*marked);
        return decoder(body);
    }
    return decodeText(body);
}

std::optional<QString> pageText(QByteArrayView body, QStringView mimeType)
{
    if (isHtml(mimeType))
        return htmlText(decodePage(body));
    if (isText(mimeType))
        return decodePage(body);
    return std::nullopt;
}

} // namespace sponsor
