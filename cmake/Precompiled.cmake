# Qt's headers are most of what a file of the window, the report or the
# sponsor's panel compiles. A library with many such files precompiles the
# ones most of them include, once, and the tests of the window share one
# precompiled set of their own.
set(calvorin_qt_core_headers
    <QCoreApplication> <QDir> <QFile> <QFileInfo> <QObject> <QPointer> <QString>
    <QStringList> <optional> <string> <string_view> <vector>)
set(calvorin_qt_widgets_headers ${calvorin_qt_core_headers}
    <QAbstractTableModel> <QApplication> <QBoxLayout> <QComboBox> <QGridLayout> <QLabel>
    <QLineEdit> <QPainter> <QPushButton> <QTabWidget> <QTableView> <QWidget>)

# calvorin_precompile(TARGET core|widgets)
function(calvorin_precompile target set)
    target_precompile_headers(${target} PRIVATE ${calvorin_qt_${set}_headers})
endfunction()
