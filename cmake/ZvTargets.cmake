# Helpers that keep each subsystem's CMakeLists short and alike.

# zv_library(<name> SOURCES ... LIBS ...)
# A static library of one subsystem; its headers are included as "<subsystem>/<File>.h".
function(zv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/main)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE
    <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QJsonObject>
    <QtCore/QJsonArray> <QtCore/QJsonDocument> <QtCore/QObject> <vector> <optional>
    <functional> <memory>)
endfunction()

# zv_test(<name> SOURCES ... LIBS ... [GUI])
# One GoogleTest executable; GUI tests get a QApplication on the offscreen platform.
# A test has one source file, so a precompiled header of its own would cost more than it saves.
function(zv_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE zv_testmain_gui)
  else()
    target_link_libraries(${name} PRIVATE zv_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZV_SHOTS_DIR=${PROJECT_BINARY_DIR}/shots")
endfunction()

# zv_tests_in_folder(LIBS ... [GUI])
# Every *Test.cpp of the calling folder becomes its own test executable, so a
# broken test file never holds back the others. Files named *ViewTest.cpp (or
# every file, with GUI) run under a QApplication on the offscreen platform.
function(zv_tests_in_folder)
  cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(source ${test_sources})
    get_filename_component(stem ${source} NAME_WE)
    if(ARG_GUI OR stem MATCHES "ViewTest$")
      zv_test(${folder}_${stem} SOURCES ${source} LIBS ${ARG_LIBS} GUI)
    else()
      zv_test(${folder}_${stem} SOURCES ${source} LIBS ${ARG_LIBS})
    endif()
  endforeach()
endfunction()
