#pragma once

#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

namespace window {

class CalculatorWindow;

// The program's calculator windows in the order they opened, each with its
// number in that order and whether its inputs changed since it last
// computed, for what shows their deals side by side.
class CalculatorWindowList : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QPointer<CalculatorWindow> window;
        // The window's address, to find its entry without reading the
        // pointer as a CalculatorWindow: while the window is destroyed its
        // QObject part outlives its own.
        const QObject* key = nullptr;
        int number = 0; // 1 for the first window the program opened
        // The texts of the fields at the last computation; empty before it.
        std::vector<std::string> computedInputs;
        bool outOfDate = false;
        int computations = 0; // how many times it has computed
    };

    // The one list of the running application.
    static CalculatorWindowList& instance();

    // Called by each window once its fields and loan file are made; it
    // leaves the list when it goes.
    void add(CalculatorWindow* window);
    // The windows that still exist, oldest first.
    std::vector<Entry> windows() const;
    // The window's number in the order the windows opened; 0 before it is
    // added.
    int numberOf(const CalculatorWindow* window) const;

signals:
    // A window came, went or computed.
    void figuresChanged();
    // A window's file was named or renamed, or its inputs came to differ
    // from those of its last computation or back.
    void namesChanged();

private:
    explicit CalculatorWindowList(QObject* parent);
    Entry* find(const CalculatorWindow* window);
    const Entry* find(const CalculatorWindow* window) const;
    void noteComputed(CalculatorWindow* window);
    void noteInputs(CalculatorWindow* window);

    std::vector<Entry> entries_;
    int opened_ = 0;
};

} // namespace window
