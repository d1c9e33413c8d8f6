#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace sponsor {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QByteArrayView unquoted(QByteArrayView value)
{
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

QByteArray lowered(QByteArrayView name)
{
    return name.toByteArray().toLower();
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

} // namespace

IniFile IniFile::parse(QByteArrayView bytes)
{
    IniFile file;
    const QByteArrayView text = withoutByteOrderMark(bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        file.addLine(text.sliced(start, end - start));
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return file;
}

void IniFile::addLine(QByteArrayView rawLine)
{
    const QByteArrayView line = trimmed(rawLine);
    if (line.isEmpty() || line.front() == ';')
        return;
    if (line.front() == '[') {
        const qsizetype close = line.indexOf(']');
        const QByteArrayView name = close < 0 ? line.sliced(1) : line.sliced(1, close - 1);
        sections_.push_back({lowered(trimmed(name)), {}});
        return;
    }
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0 || sections_.empty())
        return;
    const QByteArrayView key = trimmed(line.first(equals));
    const QByteArrayView value = unquoted(trimmed(line.sliced(equals + 1)));
    sections_.back().entries.push_back({lowered(key), value.toByteArray()});
}

IniFile IniFile::load(const QString& path)
{
    // Only a regular file of sane size: opening a pipe would wait for a
    // writer forever, and a device such as /dev/zero never ends.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxFileBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.read(maxFileBytes));
}

QByteArray IniFile::value(QByteArrayView section, QByteArrayView key) const
{
    const QByteArray sectionName = lowered(section);
    const auto found = std::find_if(sections_.begin(), sections_.end(),
                                    [&](const Section& s) { return s.name == sectionName; });
    if (found == sections_.end())
        return {};
    const QByteArray keyName = lowered(key);
    for (const Entry& entry : found->entries) {
        if (entry.key == keyName)
            return entry.value;
    }
    return {};
}

} // namespace sponsor
