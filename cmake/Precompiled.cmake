# Qt's headers are most of what a file of the window, the report or the
# sponsor's panel compiles. A library with many such files precompiles the
# ones most of them include, once, and the tests of the window share one
# precompiled set of their own.
#
# Only in builds that do not compile through ccache: ccache hashes a
# precompiled header whole (200 MB for the window's) for every file that
# uses it, and a clone in another folder found none of what the first one
# had compiled, so that a warm cache was slower with them than without.
set(calvorin_qt_core_headers
    <QCoreApplication> <QDir> <QFile> <QFileInfo> <QObject> <QPointer> <QString>
    <QStringList> <optional> <string> <string_view> <vector>)
set(calvorin_qt_widgets_headers ${calvorin_qt_core_headers}
    <QAbstractTableModel> <QApplication> <QBoxLayout> <QComboBox> <QGridLayout> <QLabel>
    <QLineEdit> <QPainter> <QPushButton> <QTabWidget> <QTableView> <QWidget>)
if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(calvorin_precompiled OFF)
else()
    set(calvorin_precompiled ON)
endif()

# calvorin_precompile(TARGET HEADERS...)
function(calvorin_precompile target)
    if(calvorin_precompiled)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# calvorin_reuse_precompiled(TARGET FROM): TARGET uses the headers FROM
# precompiled.
function(calvorin_reuse_precompiled target from)
    if(calvorin_precompiled)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
