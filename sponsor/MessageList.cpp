/*
 * Splits page text into lines. fromPageText keeps a copy of the text, trims characters up to
 * U+0020 from both ends, and records where each line starts before textEnd_. line and messageCount
 * read through lineStart, which stops at a line end or the given limit.
 */
#include "MessageList.h"

#include "FirstCharacters.h"

#include <algorithm>

namespace sponsor {

namespace {

bool isControlOrBlank(QChar c)
{
    return c.unicode() <= 32;
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

MessageList MessageList::fromPageText(const QString& pageText)
{
    MessageList list;
    list.text_ = pageText;
    const QStringView text = pageText;
    const auto first = std::find_if_not(text.begin(), text.end(), isControlOrBlank);
    // The reverse search stops at first, so empty or all-blank text leaves start equal to textEnd_
    // and a single empty line.
    const auto last =
        std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isControlOrBlank);
    qsizetype start = first - text.begin();
    list.textEnd_ = last.base() - text.begin();
    for (;;) {
        list.lineStarts_.push_back(start);
        const qsizetype end =
            std::find_if(text.begin() + start, text.begin() + list.textEnd_, isLineEnd) -
            text.begin();
        if (end >= list.textEnd_)
            break;
        // CR LF ends a line once; a lone CR or LF also ends one, so a blank line between gets its
        // own start.
        const bool crlf = text[end] == u'\r' && end + 1 < list.textEnd_ && text[end + 1] == u'\n';
        start = end + (crlf ? 2 : 1);
    }
    return list;
}

QStringView MessageList::lineStart(qsizetype index, qsizetype limit) const
{
    const qsizetype start = lineStarts_[static_cast<std::size_t>(index)];
    const QStringView rest = QStringView(text_).sliced(start, textEnd_ - start);
    const QStringView candidate = rest.first(std::min(rest.size(), limit));
    return candidate.first(std::find_if(candidate.begin(), candidate.end(), isLineEnd) -
                           candidate.begin());
}

QString MessageList::line(qsizetype index) const
{
    if (index < 0 || index >= lineCount())
        return QString();
    // The extra character matters: given exactly maxLineLength characters, firstCharacters would
    // return them all, even ending in half a surrogate pair.
    return firstCharacters(lineStart(index, maxLineLength + 1), maxLineLength);
}

std::optional<int> MessageList::messageCount() const
{
    static constexpr QStringView marker = u"##AdsEnd##";
    for (int index = 0; index <= maxMarkerIndex && index < lineCount(); ++index) {
        // Reading one character past the marker's length makes a longer line unequal. Blanks
        // before the marker also fail the match, and the index returned is the number of lines
        // above the marker.
        if (lineStart(index, marker.size() + 1) == marker)
            return index;
    }
    return std::nullopt;
}

} // namespace sponsor
