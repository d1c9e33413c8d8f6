#include "CalculatorWindowList.h"

#include "CalculatorWindow.h"
#include "LoanDocument.h"
#include "calc/LoanFields.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace window {

namespace {

std::vector<std::string> fieldTexts(CalculatorWindow& window)
{
    std::vector<std::string> texts;
    for (const calc::LoanFieldRow& row : calc::loanFields())
        texts.push_back(window.userInterface().fieldText(row.field));
    return texts;
}

} // namespace

CalculatorWindowList::CalculatorWindowList(QObject* parent) : QObject(parent) {}

CalculatorWindowList& CalculatorWindowList::instance()
{
    // Owned by the application, so that it goes with it.
    static QPointer<CalculatorWindowList> list;
    if (!list)
        list = new CalculatorWindowList(QCoreApplication::instance());
    return *list;
}

void CalculatorWindowList::add(CalculatorWindow* window)
{
    entries_.push_back({window, window, ++opened_, {}, false, 0});
    // QObject's own signal: the window is no longer a CalculatorWindow then.
    const QObject* key = window;
    connect(window, &QObject::destroyed, this, [this, key] {
        std::erase_if(entries_, [key](const Entry& entry) {
            return entry.window.isNull() || entry.key == key;
        });
        // Told once the destruction is over: a window that goes may take
        // others with it, which are half destroyed until then.
        QMetaObject::invokeMethod(this, &CalculatorWindowList::figuresChanged,
                                  Qt::QueuedConnection);
    });
    connect(window, &CalculatorWindow::computed, this, [this, window] { noteComputed(window); });
    window->userInterface().watch(this, [this, window] { noteInputs(window); });
    connect(&window->loanDocument(), &LoanDocument::stateChanged, this,
            &CalculatorWindowList::namesChanged);
    emit figuresChanged();
}

CalculatorWindowList::Entry* CalculatorWindowList::find(const CalculatorWindow* window)
{
    return const_cast<Entry*>(std::as_const(*this).find(window));
}

const CalculatorWindowList::Entry* CalculatorWindowList::find(const CalculatorWindow* window) const
{
    const QObject* key = window;
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [key](const Entry& entry) { return entry.key == key; });
    return found == entries_.end() ? nullptr : &*found;
}

int CalculatorWindowList::numberOf(const CalculatorWindow* window) const
{
    const Entry* entry = find(window);
    return entry ? entry->number : 0;
}

void CalculatorWindowList::noteComputed(CalculatorWindow* window)
{
    if (Entry* entry = find(window)) {
        entry->computedInputs = fieldTexts(*window);
        ++entry->computations;
        if (entry->outOfDate) {
            entry->outOfDate = false;
            emit namesChanged();
        }
    }
    emit figuresChanged();
}

void CalculatorWindowList::noteInputs(CalculatorWindow* window)
{
    Entry* entry = find(window);
    if (!entry || entry->computedInputs.empty())
        return;
    const bool outOfDate = fieldTexts(*window) != entry->computedInputs;
    if (outOfDate == entry->outOfDate)
        return;
    entry->outOfDate = outOfDate;
    emit namesChanged();
}

std::vector<CalculatorWindowList::Entry> CalculatorWindowList::windows() const
{
    std::vector<Entry> alive;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(alive),
                 [](const Entry& entry) { return !entry.window.isNull(); });
    return alive;
}

} // namespace window
