// The calculator window on an X display, shown and then closed as a user
// closes it. Under the sanitizers the program must end without a report:
// leaks inside the desktop's libraries are named in scripts/lsan.supp, so
// that any other leak fails this test.
#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    window::CalculatorWindow form;
    form.show();
    // Long enough for the desktop's services on D-Bus to have answered.
    QTimer::singleShot(3000, &form, &QWidget::close);
    return QApplication::exec();
}
