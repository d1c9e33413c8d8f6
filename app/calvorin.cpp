// Calvorin: the loan calculator's window.
#include "window/CalculatorWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvorin"));
    window::CalculatorWindow frmMain;
    frmMain.show();
    return QApplication::exec();
}
