// A monkey for the calculator window: random clicks, keys, typing, menus,
// tabs, dialogs opened and answered or cancelled, files opened and saved in
// a temporary folder, windows opened and closed, a number of steps from a
// seed: a seed replays the same steps on any machine, however fast. It ends
// with status 0 when nothing crashed or hung; a crash or a sanitizer's
// report ends it otherwise, and a watchdog aborts it when one action takes
// too long.
//
// Usage: WindowMonkey [--seed N] [--steps N] [--verbose]
// Without --seed the seed comes from the clock; it is printed first, so
// that a finding can be replayed.
#include "window/ApplicationStyle.h"
#include "window/CalculatorWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::uint64_t seed = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    long steps = 2000;
    bool verbose = false;
};

Options readOptions(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seed" && i + 1 < argc)
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (argument == "--steps" && i + 1 < argc)
            options.steps = std::atol(argv[++i]);
        else if (argument == "--verbose")
            options.verbose = true;
    }
    return options;
}

// Links and opened workbooks go nowhere: the monkey must never start the
// desktop's programs or a browser.
class NoDesktop : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl&) {}
};

// Texts a user might type, or paste by mistake.
const std::vector<QString> typedTexts = {QStringLiteral("0"),
                                         QStringLiteral("1"),
                                         QStringLiteral("12"),
                                         QStringLiteral("360"),
                                         QStringLiteral("25000"),
                                         QStringLiteral("7.5"),
                                         QStringLiteral("7,5"),
                                         QStringLiteral("-1"),
                                         QStringLiteral("1e308"),
                                         QStringLiteral("1e-308"),
                                         QStringLiteral("abc"),
                                         QStringLiteral(""),
                                         QStringLiteral(" "),
                                         QStringLiteral("99999999999999999999"),
                                         QStringLiteral("0.000001"),
                                         QStringLiteral("$1,000.00"),
                                         QStringLiteral("NaN"),
                                         QStringLiteral("inf"),
                                         QStringLiteral("<b>x</b>"),
                                         QStringLiteral("%1%2%n"),
                                         QStringLiteral("12/31/2099"),
                                         QStringLiteral("02/29/2027"),
                                         QStringLiteral("\u00e9\u20ac"),
                                         QString(300, u'9')};

const std::vector<int> pressedKeys = {
    Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,
    Qt::Key_Up,       Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,
    Qt::Key_PageDown, Qt::Key_Home,    Qt::Key_End,    Qt::Key_Delete, Qt::Key_Backspace,
    Qt::Key_Space,    Qt::Key_F1,      Qt::Key_F5,     Qt::Key_F9,     Qt::Key_A,
    Qt::Key_C,        Qt::Key_0,       Qt::Key_Period, Qt::Key_Minus};

const std::vector<Qt::KeyboardModifiers> modifiers = {Qt::NoModifier,  Qt::NoModifier,
                                                      Qt::NoModifier,  Qt::ControlModifier,
                                                      Qt::AltModifier, Qt::ShiftModifier};

const std::vector<QString> savedSuffixes = {QStringLiteral(".loan"), QStringLiteral(".csv"),
                                            QStringLiteral(".xlsx"), QStringLiteral(".pdf"),
                                            QStringLiteral(".rtm"),  QString()};

// The offscreen platform's complaints of what it cannot do (size hints,
// raising a window), once per window or more,
// would drown what matters.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class Monkey : public QObject {
    Q_OBJECT
public:
    Monkey(const Options& options, const QString& folder)
        : random_(options.seed), verbose_(options.verbose), folder_(folder), steps_(options.steps)
    {
        writeHostileFiles();
    }

    void start() { QTimer::singleShot(0, this, &Monkey::step); }
    long actions() const { return actions_; }
    std::atomic<long>& progress() { return progress_; }
    const char* lastAction() const { return lastAction_.load(); }

    ~Monkey() override { windows_.clear(); }

private:
    // The next step is scheduled before this one acts, so that a modal
    // dialog's own event loop keeps the monkey going.
    void step()
    {
        ++progress_;
        if (actions_ >= steps_) {
            finish();
            return;
        }
        QTimer::singleShot(0, this, &Monkey::step);
        ++actions_;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            actInModal(modal);
            return;
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            say("close a popup");
            popup->close();
            return;
        }
        actInWindow(someWindow());
    }

    void finish()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            closeModal(modal);
            QTimer::singleShot(0, this, &Monkey::step);
            return;
        }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QApplication::exit(0);
    }

    // A shown window to act in; when every window is closed, a new one.
    QWidget* someWindow()
    {
        if (QWidget* shown = visibleWindow())
            return shown;
        return openWindow();
    }

    void actInWindow(QWidget* window)
    {
        switch (pick(8)) {
        case 0:
            return clickButton(window);
        case 1:
            return typeIntoField(window);
        case 2:
            return pressKey(window);
        case 3:
            return triggerMenuItem(window);
        case 4:
            return switchTab(window);
        case 5:
            return chooseInCombo(window);
        case 6:
            return clickInView(window);
        default:
            return pick(6) == 0 ? openOrCloseWindow() : clickButton(window);
        }
    }

    void actInModal(QWidget* modal)
    {
        if (auto* files = qobject_cast<QFileDialog*>(modal))
            return answerFileDialog(files);
        // Dialogs inside dialogs are answered rather than deepened.
        if (pick(3) == 0 || modalDepth() > 2)
            return closeModal(modal);
        switch (pick(3)) {
        case 0:
            return clickButton(modal);
        case 1:
            return typeIntoField(modal);
        default:
            return pressKey(modal);
        }
    }

    int modalDepth() const
    {
        int depth = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            depth += widget->isVisible() && widget->isModal();
        return depth;
    }

    void closeModal(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && !box->buttons().isEmpty()) {
            const auto buttons = box->buttons();
            say("answer a message box");
            buttons[pick(static_cast<int>(buttons.size()))]->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            say("cancel a dialog");
            dialog->reject();
        } else {
            say("close a modal window");
            modal->close();
        }
    }

    void answerFileDialog(QFileDialog* dialog)
    {
        if (pick(3) == 0) {
            say("cancel a file dialog");
            return dialog->reject();
        }
        QString name;
        if (dialog->acceptMode() == QFileDialog::AcceptSave) {
            name = QStringLiteral("saved%1%2")
                       .arg(pick(6))
                       .arg(savedSuffixes[pick(static_cast<int>(savedSuffixes.size()))]);
        } else {
            const QStringList present = QDir(folder_).entryList(QDir::Files);
            name = present.isEmpty() ? QStringLiteral("missing.loan")
                                     : present[pick(static_cast<int>(present.size()))];
        }
        say("answer a file dialog");
        dialog->setDirectory(folder_);
        dialog->selectFile(QDir(folder_).filePath(name));
        static_cast<QDialog*>(dialog)->accept(); // the file dialog checks the name
    }

    template <typename Widget> Widget* someChild(QWidget* parent)
    {
        std::vector<Widget*> usable;
        for (Widget* child : parent->findChildren<Widget*>())
            if (child->isVisible() && child->isEnabled())
                usable.push_back(child);
        if (usable.empty())
            return nullptr;
        return usable[pick(static_cast<int>(usable.size()))];
    }

    void clickButton(QWidget* parent)
    {
        if (auto* button = someChild<QAbstractButton>(parent)) {
            say("click a button");
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    void typeIntoField(QWidget* parent)
    {
        if (auto* field = someChild<QLineEdit>(parent)) {
            say("type into a field");
            field->setFocus();
            if (pick(2) == 0)
                field->selectAll();
            QPointer<QLineEdit> typedInto = field;
            for (const QChar character : typedTexts[pick(static_cast<int>(typedTexts.size()))]) {
                if (!typedInto)
                    break;
                const int key = character.unicode() < 128 ? character.toUpper().unicode()
                                                          : int(Qt::Key_unknown);
                sendKey(typedInto, key, Qt::NoModifier, QString(character));
            }
        }
    }

    void pressKey(QWidget* window)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window)
            target = window;
        say("press a key");
        const auto key = pressedKeys[pick(static_cast<int>(pressedKeys.size()))];
        const auto held = modifiers[pick(static_cast<int>(modifiers.size()))];
        const QString text = held == Qt::NoModifier && key >= Qt::Key_Space && key < Qt::Key_F1
                                 ? QString(QChar(key)).toLower()
                                 : QString();
        sendKey(target, key, held, text);
    }

    // Qt Test's key helpers know only ASCII; a user's keyboard knows more.
    static void sendKey(QWidget* target, int key, Qt::KeyboardModifiers held, const QString& text)
    {
        QPointer<QWidget> receiver = target;
        QKeyEvent press(QEvent::KeyPress, key, held, text);
        QApplication::sendEvent(receiver, &press);
        if (receiver) {
            QKeyEvent release(QEvent::KeyRelease, key, held, text);
            QApplication::sendEvent(receiver, &release);
        }
    }

    void triggerMenuItem(QWidget* window)
    {
        std::vector<QAction*> items;
        for (QMenu* menu : window->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->isEnabled() && !action->isSeparator() && !action->menu())
                    items.push_back(action);
        if (items.empty())
            return;
        QAction* chosen = items[pick(static_cast<int>(items.size()))];
        say("choose a menu item");
        chosen->trigger();
    }

    void switchTab(QWidget* window)
    {
        if (auto* tabs = someChild<QTabWidget>(window); tabs && tabs->count() > 0) {
            say("switch tabs");
            tabs->setCurrentIndex(pick(tabs->count()));
        }
    }

    void chooseInCombo(QWidget* window)
    {
        if (auto* date = someChild<QDateEdit>(window); date && pick(2) == 0) {
            say("change a date");
            date->setDate(QDate(1900 + pick(300), 1 + pick(12), 1 + pick(31)));
            return;
        }
        if (auto* combo = someChild<QComboBox>(window); combo && combo->count() > 0) {
            say("choose in a drop-down");
            combo->setCurrentIndex(pick(combo->count()));
        }
    }

    void clickInView(QWidget* window)
    {
        if (auto* view = someChild<QAbstractItemView>(window)) {
            say("click in a view");
            const QRect area = view->viewport()->rect();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(pick(area.width() + 1), pick(area.height() + 1)));
        }
    }

    QWidget* openWindow()
    {
        say("open a window");
        window::WindowDependencies dependencies;
        // No opener there: the user guide is said not to open.
        dependencies.desktopOpener = window::DesktopOpener(folder_ + QStringLiteral("/no-opener"));
        windows_.push_back(std::make_unique<window::CalculatorWindow>(dependencies));
        windows_.back()->show();
        return windows_.back().get();
    }

    void openOrCloseWindow()
    {
        if (pick(2) == 0) {
            openWindow();
        } else if (QWidget* window = visibleWindow()) {
            say("close a window");
            window->close();
        }
    }

    QWidget* visibleWindow()
    {
        std::vector<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && !widget->isModal())
                shown.push_back(widget);
        if (shown.empty())
            return nullptr;
        return shown[pick(static_cast<int>(shown.size()))];
    }

    // Files the open dialog may offer beside what was saved: nothing, junk,
    // and a loan file with every value out of range.
    void writeHostileFiles()
    {
        const auto write = [this](const char* name, const QByteArray& bytes) {
            QFile file(QDir(folder_).filePath(QString::fromLatin1(name)));
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        };
        write("empty.loan", {});
        QByteArray junk(4096, '\0');
        for (char& byte : junk)
            byte = static_cast<char>(pick(256));
        write("junk.loan", junk);
        write("junk.rtm", junk);
        write("huge.loan", "{\"amount\": \"1e4000\", \"rate\": \"-5\", \"term\": \"99999\"}");
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void say(const char* action)
    {
        lastAction_.store(action);
        if (verbose_)
            std::fprintf(stderr, "%ld %s\n", actions_, action);
    }

    std::mt19937_64 random_;
    bool verbose_;
    QString folder_;
    long steps_;
    long actions_ = 0;
    std::atomic<long> progress_{0};
    std::atomic<const char*> lastAction_{"start"};
    std::vector<std::unique_ptr<window::CalculatorWindow>> windows_;
};

} // namespace

int main(int argc, char* argv[])
{
    const Options options = readOptions(argc, argv);
    std::printf("WindowMonkey: seed %llu, %ld steps\n",
                static_cast<unsigned long long>(options.seed), options.steps);
    std::fflush(stdout);

    // Every file the program keeps for the user goes to a folder of its own.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_DOCUMENTS_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));

    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    // The style calvorin runs with.
    window::ApplicationStyle::install();
    QApplication::setQuitOnLastWindowClosed(false);
    NoDesktop desktop;
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "open");

    const QString folder = QDir(home.path()).filePath(QStringLiteral("files"));
    QDir().mkpath(folder);
    Monkey monkey(options, folder);

    // A hang: no step for a minute (sanitized builds are slow, not that slow).
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        long seen = -1;
        while (!done) {
            for (int i = 0; i < 600 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const long now = monkey.progress();
            if (!done && now == seen) {
                std::fprintf(stderr, "WindowMonkey: no step for 60 s after \"%s\"\n",
                             monkey.lastAction());
                std::abort();
            }
            seen = now;
        }
    });

    monkey.start();
    const int status = QApplication::exec();
    done = true;
    watchdog.join();
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    std::printf("WindowMonkey: %ld actions, status %d\n", monkey.actions(), status);
    return status;
}

#include "WindowMonkey.moc"
