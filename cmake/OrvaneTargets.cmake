# A language module: a shared library built into Languages/<folder>/ beside the program, exporting
# export alone; the static libraries' symbols stay inside. -fno-gnu-unique (also on the static
# libraries a module links) keeps dlclose effective, so every load starts with fresh globals. A
# test checks the built module's exports and that it holds no unique symbol.
function(orvane_language_module target folder export)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${ORVANE_LANGUAGES_DIR}/${folder}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_compile_options(${target} PRIVATE -fno-gnu-unique)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "{\n  global: ${export};\n  local: *;\n};\n")
  target_link_options(${target} PRIVATE -Wl,--version-script=${map} -Wl,--no-undefined)
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${map})
  add_test(NAME ${target}_exports COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:${target}> -DEXPORT=${export}
    -DNM=${CMAKE_NM} -DREADELF=${CMAKE_READELF} -P ${CMAKE_SOURCE_DIR}/cmake/CheckModuleExports.cmake)
endfunction()

# A test executable registered with ctest. Exported symbols let loaded modules reach the host message hook.
# QT: the test runs inside a QApplication (offscreen unless QT_QPA_PLATFORM says otherwise).
function(orvane_test target)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  if(T_QT)
    add_executable(${target} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/qt_test_main.cpp)
    target_link_libraries(${target} PRIVATE ${T_LIBS} Qt6::Widgets GTest::gtest)
  else()
    add_executable(${target} ${T_SOURCES})
    target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANE_BIN_DIR=${ORVANE_BIN_DIR};ORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# A Google Benchmark executable; built with the tree, not run by ctest.
# QT: the benchmarks run inside a QApplication (offscreen unless QT_QPA_PLATFORM says otherwise).
function(orvane_benchmark target)
  cmake_parse_arguments(B "QT" "" "SOURCES;LIBS" ${ARGN})
  if(B_QT)
    add_executable(${target} ${B_SOURCES} ${CMAKE_SOURCE_DIR}/bench/qt_bench_main.cpp)
    target_link_libraries(${target} PRIVATE ${B_LIBS} Qt6::Widgets benchmark::benchmark)
  else()
    add_executable(${target} ${B_SOURCES})
    target_link_libraries(${target} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  endif()
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
