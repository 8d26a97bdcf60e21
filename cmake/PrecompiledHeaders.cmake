# Precompiled headers: most of a translation unit's compile time here is spent reading the same
# Qt, standard library and GoogleTest headers again, so each library and each test program reads
# them once. The sets below are what the sources of each layer include most; a source still
# includes every header it uses (the sets are an optimisation, never a substitute).
#
#   hw_precompile_headers(TARGET SET)   SET: core, cli, drawing, gui, core-test, gui-test
#
# The widget test programs are small (a test file or two each) and many, so they share one
# precompiled header: the first of them makes it and the others reuse it (hw_add_gui_test).

option(HW_PRECOMPILE_HEADERS "Precompile the headers every source of a target reads" ON)

set(HW_PCH_CORE
    <algorithm> <array> <cstddef> <cstdint> <cstring> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <utility> <vector>
    <QByteArray> <QFileInfo> <QHash> <QIODevice> <QList> <QString> <QStringList>)
set(HW_PCH_CLI ${HW_PCH_CORE}
    <iostream> <ostream> <sstream> <QJsonArray> <QJsonDocument> <QJsonObject>)
set(HW_PCH_DRAWING ${HW_PCH_CORE}
    <cmath> <QColor> <QFont> <QFontMetricsF> <QImage> <QPainter> <QPainterPath> <QRectF>)
set(HW_PCH_GUI ${HW_PCH_DRAWING}
    <QAbstractTableModel> <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QFormLayout> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView>
    <QKeyEvent> <QLabel> <QLineEdit> <QPointer> <QPushButton> <QSpinBox> <QTableView>
    <QVBoxLayout> <QWidget>)
set(HW_PCH_CORE_TEST ${HW_PCH_CLI}
    <filesystem> <fstream> <random> <set> <gtest/gtest.h>
    <QDir> <QFile> <QTemporaryDir>)
set(HW_PCH_GUI_TEST ${HW_PCH_GUI}
    <QDir> <QFile> <QSignalSpy> <QTemporaryDir> <QtTest>)

function(hw_precompile_headers target set)
    if(NOT HW_PRECOMPILE_HEADERS)
        return()
    endif()
    string(TOUPPER "${set}" set)
    string(REPLACE "-" "_" set "${set}")
    if(NOT DEFINED HW_PCH_${set})
        message(FATAL_ERROR "hw_precompile_headers: no header set ${set}")
    endif()
    target_precompile_headers(${target} PRIVATE ${HW_PCH_${set}})
endfunction()

# hw_share_precompiled_headers(TARGET OWNER): TARGET reads OWNER's precompiled header, made with
# the same compile options (both link the same libraries and flags).
function(hw_share_precompiled_headers target owner)
    if(HW_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
endfunction()
