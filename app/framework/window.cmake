# The window side of the framework over Qt Widgets, with the resource script and
# icon built in.
qt_add_resources(KESTROVAN_RESOURCE_SOURCES ${CMAKE_SOURCE_DIR}/res/kestrovan.qrc
    ${CMAKE_CURRENT_SOURCE_DIR}/framework.qrc)
list(APPEND KESTROVAN_FRAMEWORK_SOURCES
    afxwin.cpp
    afxctl.cpp
    afxres.cpp
    datasource_dlg.cpp
    ${KESTROVAN_RESOURCE_SOURCES})
