# The few kinds of target in this project. Each takes every source file of one folder.

# Adds every folder below `parent` that has a CMakeLists.txt.
function(velquo_add_folders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# A precompiled header that many targets share; it is built on first use.
function(velquo_precompiled_header name)
  cmake_parse_arguments(ARG "" "" "USES;HEADERS" ${ARGN})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(VELQUO_CORE_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <numbers> <optional> <random> <span> <variant>
    <vector> <QColor> <QDateTime> <QDir> <QFile> <QPainter> <QPainterPath> <QString> <QStringList> <QVariant>)
set(VELQUO_UI_HEADERS
    ${VELQUO_CORE_HEADERS} <QAbstractButton> <QAction> <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QDialog>
    <QHeaderView> <QKeyEvent> <QLabel> <QLayout> <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QPlainTextEdit>
    <QPointer> <QRadioButton> <QScrollBar> <QTableView> <QTimer>)
velquo_precompiled_header(core_pch USES Qt6::Gui HEADERS ${VELQUO_CORE_HEADERS})
velquo_precompiled_header(ui_pch USES Qt6::Widgets HEADERS ${VELQUO_UI_HEADERS})

function(velquo_use_folder target folder pch)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  add_dependencies(${target} text_headers)
endfunction()

# velquo_core_library(NAME FOLDER [USES library...]): rules, arithmetic and files. It may not use Qt Widgets.
function(velquo_core_library name folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  foreach(used IN LISTS ARG_USES)
    if(used MATCHES "_ui$|Widgets|PrintSupport")
      message(FATAL_ERROR "${name} is a core library and cannot use ${used}")
    endif()
  endforeach()
  add_library(${name} STATIC)
  velquo_use_folder(${name} ${folder} core_pch)
  target_link_libraries(${name} PUBLIC Qt6::Gui ${ARG_USES})
endfunction()

# velquo_ui_library(NAME FOLDER [USES library...]): windows and widgets. Its name ends in "_ui".
function(velquo_ui_library name folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_library(${name} STATIC)
  velquo_use_folder(${name} ${folder} ui_pch)
  target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_USES})
endfunction()
