#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace sponsor {

// By hand: QSettings reads Qt's own dialect (commas make lists, backslash escapes, keys by case).

// The values of some keys of one section of a read-only INI file, with the
// rules of the Windows profile reader: lines end at CR, LF or CR LF;
// "[name]" opens a section; "key=value" lines belong to the last section
// opened; blanks (spaces, tabs) around names and values are dropped, and so
// is one pair of matching quotes ("..." or '...') around a value; section
// and key names match without regard to ASCII case; the first section of a
// name and the first line of a key win; lines starting with ";" are
// comments. Values are returned as stored. Only the values asked for are
// kept, so that a file of countless lines costs no more than its bytes.
class IniFile {
public:
    // An empty file: every value reads as empty.
    IniFile() = default;

    // Far more than any configuration needs.
    static constexpr qint64 maxFileBytes = 1024 * 1024;

    // The values of keys in the first section named section.
    static IniFile parse(QByteArrayView bytes, QByteArrayView section, const QByteArrayList& keys);
    // The same from a file. A file that is missing, cannot be read, is no
    // regular file or is larger than maxFileBytes counts as empty.
    static IniFile load(const QString& path, QByteArrayView section, const QByteArrayList& keys);

    // The stored bytes, or empty when the section or key is missing or the
    // key was not asked for.
    QByteArray value(QByteArrayView key) const;

private:
    struct Entry {
        QByteArray key;
        QByteArray value;
        bool found = false;
    };

    explicit IniFile(const QByteArrayList& keys);
    // A trimmed line of the section asked for.
    void addValue(QByteArrayView line);

    std::vector<Entry> entries_;
};

} // namespace sponsor
