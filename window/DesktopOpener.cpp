#include "DesktopOpener.h"

#include <QProcess>

namespace window {

DesktopOpener::DesktopOpener() : program_(QStringLiteral("xdg-open")) {}

DesktopOpener::DesktopOpener(QString program) : program_(std::move(program)) {}

void DesktopOpener::open(const QString& path, QObject* owner, std::function<void()> failed) const
{
    auto* opener = new QProcess(owner);
    opener->setProgram(program_);
    opener->setArguments({path});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    // What the opener says went wrong reaches the terminal the program runs in.
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(opener, &QProcess::errorOccurred, owner,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // a crash ends in finished() as well
                         failed();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::finished, owner,
                     [opener, failed](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                         opener->deleteLater();
                     });
    opener->start();
}

} // namespace window
