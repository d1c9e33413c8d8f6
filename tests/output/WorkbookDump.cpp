/*
 * Runs a Python script on a workbook and keeps the JSON it prints; the accessors answer from that
 * JSON. read passes the sheet counted from 0, and cell and column turn 1-based numbers into array
 * indices, so row 1, column 1 reads rows[0][0].
 */
#include "WorkbookDump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

WorkbookDump WorkbookDump::read(const QString& path, int sheet)
{
    WorkbookDump dump;
    QProcess reader;
    reader.start(QStringLiteral(PYTHON3),
                 {QStringLiteral(DUMP_WORKBOOK_SCRIPT), path, QString::number(sheet - 1)});
    // Waits at most 60 seconds. A timeout, a crash or a nonzero exit code sets error_ with the
    // process error and the script's standard error, and leaves root_ empty.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        dump.error_ = QStringLiteral("the reader failed: ") + reader.errorString() + "\n" +
                      QString::fromUtf8(reader.readAllStandardError());
        return dump;
    }
    QJsonParseError parseError;
    // If the output does not parse, object() of the resulting null document is empty, so every
    // accessor then returns empty or zero values.
    dump.root_ = QJsonDocument::fromJson(reader.readAllStandardOutput(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError)
        dump.error_ = QStringLiteral("unreadable reader output: ") + parseError.errorString();
    return dump;
}

namespace {
QStringList texts(const QJsonValue& array)
{
    QStringList list;
    for (const auto& text : array.toArray())
        list << text.toString();
    return list;
}
} // namespace

QStringList WorkbookDump::merged() const
{
    return texts(root_.value("merged"));
}

QStringList WorkbookDump::sheetNames() const
{
    return texts(root_.value("sheets"));
}

QJsonObject WorkbookDump::cell(int row, int column) const
{
    // An index outside an array gives an undefined value, so a cell beyond the sheet comes back as
    // an empty object.
    return root_.value("rows").toArray().at(row - 1).toArray().at(column - 1).toObject();
}

QJsonObject WorkbookDump::column(int column) const
{
    return root_.value("columns").toArray().at(column - 1).toObject();
}
