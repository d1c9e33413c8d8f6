/*
 * Reads selected keys from one section of INI bytes. parse creates an entry for each key asked for
 * and drops three leading marker bytes when present. It then walks the text line by line, trimming
 * spaces and tabs. Section lines switch whether the wanted section is open, and lines inside it go
 * to addValue, which fills each matching entry not yet set. load checks the path and size before
 * reading and then calls parse; value returns the stored bytes for a key.
 */
#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace sponsor {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Only spaces and tabs are trimmed; CR and LF never reach here because lines are already split at
// them.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Quotes come off only when the first and last bytes are the same quote character. A value in
// double quotes loses them, a double quote paired with a single quote stays as is, and a lone
// quote of size 1 is kept.
QByteArrayView unquoted(QByteArrayView value)
{
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

// The name of a "[name]" line, or none for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    // A missing "]" takes the rest of the line as the name; "[ Main ]" gives Main.
    return trimmed(close < 0 ? line.sliced(1) : line.sliced(1, close - 1));
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

} // namespace

IniFile::IniFile(const QByteArrayList& keys)
{
    for (const QByteArray& key : keys)
        entries_.push_back({key, {}});
}

IniFile IniFile::parse(QByteArrayView bytes, QByteArrayView section, const QByteArrayList& keys)
{
    IniFile file(keys);
    bool inSection = false;
    const QByteArrayView text = withoutByteOrderMark(bytes);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end =
            std::find_if(text.begin() + start, text.end(), isLineEnd) - text.begin();
        const QByteArrayView line = trimmed(text.sliced(start, end - start));
        if (const std::optional<QByteArrayView> name = sectionName(line)) {
            // The first section of the name counts, and nothing after it.
            if (inSection)
                break;
            inSection = sameName(*name, section);
        } else if (inSection) {
            file.addValue(line);
        }
        // CR LF is one line end and a lone CR or LF is one too, so LF CR counts as two with an
        // empty line between.
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return file;
}

void IniFile::addValue(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    // A line with no "=", or one that starts with it, has no key. "a=b=c" gives key a and value
    // "b=c".
    if (line.startsWith(';') || equals <= 0)
        return;
    const QByteArrayView key = trimmed(line.first(equals));
    for (Entry& entry : entries_) {
        // Every matching entry is filled, so a key asked for twice gets the value in both entries.
        // found keeps later lines of the same key from overwriting the first.
        if (!entry.found && sameName(key, entry.key)) {
            entry.value = unquoted(trimmed(line.sliced(equals + 1))).toByteArray();
            entry.found = true;
        }
    }
}

IniFile IniFile::load(const QString& path, QByteArrayView section, const QByteArrayList& keys)
{
    // Only a regular file of sane size: opening a pipe would wait for a
    // writer forever, and a device such as /dev/zero never ends.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxFileBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that grew since it was measured is as large as its cap allows.
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (bytes.size() > maxFileBytes)
        return {};
    return parse(bytes, section, keys);
}

QByteArray IniFile::value(QByteArrayView key) const
{
    for (const Entry& entry : entries_) {
        // A key found with an empty value and one never found both read as empty.
        if (sameName(entry.key, key))
            return entry.value;
    }
    return {};
}

} // namespace sponsor
