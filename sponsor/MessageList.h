#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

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
    static MessageList fromPageText(const QString& pageText);

    bool hasText() const { return !lineStarts_.empty(); }
    qsizetype lineCount() const { return static_cast<qsizetype>(lineStarts_.size()); }
    // The line's first 4096 characters (4095 where the cut would split a
    // surrogate pair); empty past the end.
    QString line(qsizetype index) const;

    // The number of messages before the marker, or none when the marker is
    // missing or stands past index 99. Zero when the marker is the first line.
    std::optional<int> messageCount() const;

private:
    // The line's first characters, at most limit of them.
    QStringView lineStart(qsizetype index, qsizetype limit) const;

    // The page's text is kept whole and its lines are positions in it, so
    // that a page of many short lines costs no allocation for each.
    QString text_;
    qsizetype textEnd_ = 0;
    std::vector<qsizetype> lineStarts_;
};

} // namespace sponsor
