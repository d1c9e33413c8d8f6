#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace sponsor {

// A read-only INI file on bytes, with the rules of the Windows profile
// reader: lines end at CR, LF or CR LF; "[name]" opens a section; "key=value"
// lines belong to the last section opened; blanks (spaces, tabs) around
// names and values are dropped, and so is one pair of matching quotes ("..."
// or '...') around a value; section and key names match without regard to
// ASCII case; the first section of a name and the first line of a key win;
// lines starting with ";" are comments. Values are returned as stored.
class IniFile {
public:
    // An empty file: every value reads as empty.
    IniFile() = default;

    // Far more than any configuration needs.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    static IniFile parse(QByteArrayView bytes);
    // A file that is missing, cannot be read, is no regular file or is
    // larger than maxFileBytes counts as empty.
    static IniFile load(const QString& path);

    // The stored bytes, or empty when the section or key is missing.
    QByteArray value(QByteArrayView section, QByteArrayView key) const;

private:
    struct Entry {
        QByteArray key; // lower case
        QByteArray value;
    };
    struct Section {
        QByteArray name; // lower case
        std::vector<Entry> entries;
    };

    void addLine(QByteArrayView line);

    std::vector<Section> sections_;
};

} // namespace sponsor
