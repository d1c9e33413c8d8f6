// Calvorin: the loan calculator's window.
#include "CalvorinVersion.h"
#include "translations/Translators.h"
#include "window/ApplicationStyle.h"
#include "window/CalculatorWindow.h"
#include "window/LoanDocument.h"
#include "window/ProgramIcon.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr const char* usageText = R"(Usage: calvorin [OPTION]... [FILE.loan]...
Opens the Calvorin loan calculator: the first loan file in its window, each
further one in a comparison window beside it.

  -h, --help     show this help and end
  --version      show the version and end
  --             what follows is a file, even when it starts with "-"

Qt's own options (-platform NAME, -style NAME, ...) are understood as well.
)";

// Answers --help and --version before Qt starts, so that neither needs a
// display. Returns the exit status, or -1 to go on.
int answerWithoutWindow(int argc, char* argv[])
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usageText, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("calvorin %s\n", calvorin::version);
            return 0;
        }
    }
    return -1;
}

// The loan files among the arguments Qt left; nullopt after a bad option.
std::optional<QStringList> loanFiles(const QStringList& arguments)
{
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments.mid(1)) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1) {
            std::fprintf(stderr, "calvorin: unknown option %s\nTry 'calvorin --help'.\n",
                         qPrintable(argument));
            return std::nullopt;
        } else {
            files << argument;
        }
    }
    return files;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const int status = answerWithoutWindow(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvorin"));
    QApplication::setApplicationVersion(QString::fromLatin1(calvorin::version));
    QApplication::setDesktopFileName(QStringLiteral("org.calvorin.Calvorin"));
    QApplication::setWindowIcon(window::programIcon());
    window::ApplicationStyle::install();
    // Before the first window: its texts are translated as it builds them.
    translations::Translators translators;
    translators.install();
    const auto files = loanFiles(QApplication::arguments());
    if (!files)
        return 2;
    window::CalculatorWindow frmMain;
    frmMain.show();
    for (qsizetype i = 0; i < files->size(); ++i) {
        window::CalculatorWindow* shown = &frmMain;
        if (i > 0) {
            frmMain.openComparisonWindow();
            shown = frmMain.comparisonWindows().back().get();
        }
        shown->loanDocument().openFile((*files)[i]);
    }
    return QApplication::exec();
}
