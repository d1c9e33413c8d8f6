#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace sponsor {

// The three lines of the sponsored panel.
struct AdMessage {
    QString headline;
    QString description;
    QString urlText;

    friend bool operator==(const AdMessage&, const AdMessage&) = default;
};

// Splits a message line "headline|description|link{address text}": the link
// segment is skipped and whatever follows the "}" is ignored. Empty when a
// delimiter is missing, so that the panel keeps what it showed.
std::optional<AdMessage> splitAdLine(QStringView line);

} // namespace sponsor
