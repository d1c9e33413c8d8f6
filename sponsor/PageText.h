#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace sponsor {

// The rendered text of a loaded page from its bytes and its MIME type
// (without parameters; empty when the server named none): HTML rendered as a
// browser shows it, any other text type as it is. Empty for types that have
// no text, such as images.
std::optional<QString> pageText(QByteArrayView body, QStringView mimeType);

// A page's bytes as text: UTF-16 or UTF-8 when a byte-order mark says so,
// otherwise UTF-8 when valid, else Windows-1252.
QString decodePage(QByteArrayView body);

} // namespace sponsor
