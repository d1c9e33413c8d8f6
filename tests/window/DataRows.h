#pragma once

#include <QTest>

// Adds one row to a Qt Test data table, so that each case reads as one call.
template <typename... Values> void addRow(const char* name, const Values&... values)
{
    (QTest::newRow(name) << ... << values);
}
