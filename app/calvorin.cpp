// Calvorin: the loan calculator's window.
#include "window/TfrmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvorin"));
    window::TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
