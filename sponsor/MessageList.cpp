#include "MessageList.h"

#include "FirstCharacters.h"

namespace sponsor {

namespace {

bool isControlOrBlank(QChar c)
{
    return c.unicode() <= 32;
}

QStringView stripped(QStringView text)
{
    while (!text.isEmpty() && isControlOrBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isControlOrBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

MessageList MessageList::fromPageText(QStringView pageText)
{
    const QStringView text = stripped(pageText);
    MessageList list;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        list.lines_.append(text.sliced(start, end - start).toString());
        if (end >= text.size())
            break;
        const bool crlf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        start = end + (crlf ? 2 : 1);
    }
    return list;
}

QString MessageList::line(qsizetype index) const
{
    return index >= 0 && index < lines_.size() ? firstCharacters(lines_[index], maxLineLength)
                                               : QString();
}

std::optional<int> MessageList::messageCount() const
{
    static const QString marker = QStringLiteral("##AdsEnd##");
    for (int index = 0; index <= maxMarkerIndex && index < lines_.size(); ++index) {
        if (lines_[index] == marker)
            return index;
    }
    return std::nullopt;
}

} // namespace sponsor
