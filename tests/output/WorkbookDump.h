#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// What an independent reader (openpyxl) sees in one sheet of a workbook:
// cells with their value, type, boldness, alignment and number format;
// columns with their width and format; merged ranges; and the names of all
// the sheets. Rows, columns and sheets count from 1.
class WorkbookDump {
public:
    // Empty, with error() set, when the reader fails.
    static WorkbookDump read(const QString& path, int sheet = 1);

    const QString& error() const { return error_; }
    QStringList sheetNames() const;
    QStringList merged() const;
    int rowCount() const { return root_.value("maxRow").toInt(); }
    int columnCount() const { return root_.value("maxColumn").toInt(); }
    QJsonObject cell(int row, int column) const;
    QJsonObject column(int column) const;

private:
    QJsonObject root_;
    QString error_;
};
