#pragma once

#include <QTabWidget>
#include <QTest>
#include <QWidget>

// Steps a user takes in a window under test.

// Brings a tab page forward in its tab widget.
inline void showPage(QWidget* page)
{
    qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())->setCurrentWidget(page);
}

inline bool waitForFocus(QWidget* widget)
{
    widget->setFocus();
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}
