#pragma once

#include "Children.h"

#include <QTabWidget>
#include <QTest>
#include <QWidget>

// Steps a user takes in a window under test.

using testsupport::child;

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

// A control on a tab page whose contents are built the first time it
// shows: unless they are there, the page is shown first, then the page that
// showed before it, as a user looks at a tab and comes back.
template <class Child = QWidget>
Child* onPage(QWidget& form, const QString& pageName, const QString& name,
              const std::source_location where = std::source_location::current())
{
    if (auto* found = form.findChild<Child*>(name))
        return found;
    QWidget* page = child(form, pageName, where);
    auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    QWidget* shown = tabs->currentWidget();
    tabs->setCurrentWidget(page);
    tabs->setCurrentWidget(shown);
    return child<Child>(form, name, where);
}

// A loan input. The pages behind Additional Payments are built the first
// time they show: unless the input is there, each page of the extras is
// shown in turn, then the one that showed before, as a user looks through
// the tabs and comes back.
template <class Child = QWidget>
Child* input(QWidget& form, const QString& name,
             const std::source_location where = std::source_location::current())
{
    if (auto* found = form.findChild<Child*>(name))
        return found;
    auto* extras = child<QTabWidget>(form, QStringLiteral("extrasTabs"), where);
    QWidget* shown = extras->currentWidget();
    for (int page = 0; page < extras->count(); ++page)
        extras->setCurrentIndex(page);
    extras->setCurrentWidget(shown);
    return child<Child>(form, name, where);
}
