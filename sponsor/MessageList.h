#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace sponsor {

// The text of the last page the panel completed, one line per line: the
// list of messages ended by the line "##AdsEnd##".
class MessageList {
public:
    static constexpr qsizetype maxLineLength = 4096;
    // The marker must stand at this index or earlier.
    static constexpr int maxMarkerIndex = 99;

    // No page completed yet: no text at all.
    MessageList() = default;

    // A completed page's rendered text: characters of code 0 to 32 stripped
    // from both ends, then split at CR LF, CR or LF. Always holds at least
    // one line, even for an empty page.
    static MessageList fromPageText(QStringView pageText);

    bool hasText() const { return !lines_.isEmpty(); }
    qsizetype lineCount() const { return lines_.size(); }
    // The line's first 4096 characters (4095 where the cut would split a
    // surrogate pair); empty past the end.
    QString line(qsizetype index) const;

    // The number of messages before the marker, or none when the marker is
    // missing or stands past index 99. Zero when the marker is the first line.
    std::optional<int> messageCount() const;

private:
    QStringList lines_;
};

} // namespace sponsor
