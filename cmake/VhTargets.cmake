# Helpers that keep each folder's CMakeLists.txt to a few lines: a folder's
# sources are found by globbing, so adding a window or module needs no
# build edit.  Files ending in _test.cpp form the folder's test binary,
# _bench.cpp and _fuzz.cpp are stand-alone tools, main.cpp belongs to the
# program, _probe.cpp are helper executables that tests start.

set(VH_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
set(VH_SUITE_DIR ${CMAKE_BINARY_DIR}/suite)
# Sources compiled together in one translation unit: the headers every file
# of a folder includes are read once a batch instead of once a file.
set(VH_UNITY_BATCH 16 CACHE STRING "Sources per unity translation unit (0: no unity build)")

# vh_find_qt(<modules...>): a Qt module that only some libraries use, asked
# for in their folder, so that only they and the programs and tests that
# link them compile against its headers.  The targets are global: a static
# library hands its modules on to programs and tests in other folders.
macro(vh_find_qt)
  find_package(Qt6 6.4 REQUIRED COMPONENTS ${ARGN} GLOBAL)
endmacro()

function(_vh_glob_sources out_lib out_tests out_benches out_fuzz out_probes)
  file(GLOB all CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(lib "")
  set(tests "")
  set(benches "")
  set(fuzz "")
  set(probes "")
  foreach(f IN LISTS all)
    get_filename_component(n ${f} NAME)
    if(n MATCHES "_test\\.cpp$" OR n MATCHES "^test_.*\\.h$")
      list(APPEND tests ${f})
    elseif(n MATCHES "_bench\\.cpp$")
      list(APPEND benches ${f})
    elseif(n MATCHES "_fuzz\\.cpp$")
      list(APPEND fuzz ${f})
    elseif(n MATCHES "_probe\\.cpp$")
      list(APPEND probes ${f})
    elseif(n STREQUAL "main.cpp" OR n STREQUAL "default_settings.cpp")
    else()
      list(APPEND lib ${f})
    endif()
  endforeach()
  set(${out_lib} ${lib} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
  set(${out_benches} ${benches} PARENT_SCOPE)
  set(${out_fuzz} ${fuzz} PARENT_SCOPE)
  set(${out_probes} ${probes} PARENT_SCOPE)
endfunction()

# Subsystem libraries that hold no sources yet are not created; a
# dependency on one is dropped instead of becoming a missing library.
function(_vh_existing out)
  set(kept "")
  foreach(d IN LISTS ARGN)
    if(d MATCHES "^vh_" AND NOT TARGET ${d})
      continue()
    endif()
    list(APPEND kept ${d})
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# AUTOMOC costs a step of its own for every target and a compile of the
# file it collects; only a target whose sources declare Q_OBJECT, Q_GADGET
# or Q_NAMESPACE needs it (no test, program or probe so far but one).
function(_vh_automoc_if_needed t)
  get_target_property(sources ${t} SOURCES)
  set(needed OFF)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.(h|cpp)$" AND EXISTS "${s}")
      file(STRINGS "${s}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(hits)
        set(needed ON)
        break()
      endif()
    endif()
  endforeach()
  set_target_properties(${t} PROPERTIES AUTOMOC ${needed})
endfunction()

function(vh_setup_target t)
  target_compile_options(${t} PRIVATE ${VH_WARNINGS})
  target_include_directories(${t} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${t} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
  if(VH_UNITY_BATCH GREATER 0)
    set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VH_UNITY_BATCH})
  endif()
  _vh_automoc_if_needed(${t})
  # Each source of a Q_OBJECT class includes its own moc file at its end
  # (#include "moc_<name>.cpp"), so the moc code joins the source's unity
  # batch and the collected file stays empty; loading the precompiled
  # header would cost a second for nothing.  A forgotten include still
  # builds, only slower.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${t}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Two precompiled headers serve the whole build, one for the libraries,
# programs and tools and one for the tests (GoogleTest on top),
# instead of one per target: each costs as much to make as a dozen
# ordinary files.  Every target that reuses one compiles with the same
# flags.  They hold the Qt classes most units use (cmake/pch.h), not Qt's
# module headers, which cost every unit a second to load.
add_library(vh_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
vh_setup_target(vh_pch)
target_link_libraries(vh_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
target_precompile_headers(vh_pch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch.h)

# Test sources are compiled without optimisation: it halves their compile
# time, and the code they test is built as shipped, in the libraries.
set(VH_TEST_OPTIONS -O0)

add_library(vh_pch_tests OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
vh_setup_target(vh_pch_tests)
target_compile_options(vh_pch_tests PRIVATE ${VH_TEST_OPTIONS})
# Not QtTest: its header tests QT_TESTCASE_BUILDDIR, which each test
# binary defines as its own folder, and GCC refuses a precompiled header
# made with another value.
target_link_libraries(vh_pch_tests PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest)
target_precompile_headers(vh_pch_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch.h <gtest/gtest.h>)

function(vh_pch t)
  target_precompile_headers(${t} REUSE_FROM vh_pch)
endfunction()

function(vh_pch_for_tests t)
  target_precompile_headers(${t} REUSE_FROM vh_pch_tests)
endfunction()

# vh_library(<name> DEPS <targets...> [TEST_DEPS <targets...>] [TEST_SHARDS <n>])
# A static library of the current folder, its tests as <name>_tests, its
# benchmarks as <name>_<file> executables and its probes as executables
# in the build's bin folder.
function(vh_library name)
  cmake_parse_arguments(A "" "TEST_SHARDS" "DEPS;TEST_DEPS" ${ARGN})
  _vh_glob_sources(lib tests benches fuzz probes)
  if(NOT lib)
    return()
  endif()
  add_library(${name} STATIC ${lib})
  vh_setup_target(${name})
  vh_pch(${name})
  _vh_existing(deps ${A_DEPS})
  target_link_libraries(${name} PUBLIC ${deps})

  foreach(p IN LISTS probes)
    get_filename_component(pn ${p} NAME_WE)
    add_executable(${pn} ${p})
    vh_setup_target(${pn})
    vh_pch(${pn})
    target_link_libraries(${pn} PRIVATE ${name})
    set_target_properties(${pn} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set(probe_targets ${probe_targets} ${pn})
  endforeach()

  if(tests)
    add_executable(${name}_tests ${tests})
    vh_setup_target(${name}_tests)
    target_compile_options(${name}_tests PRIVATE ${VH_TEST_OPTIONS})
    vh_pch_for_tests(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${name} vh_testing ${A_TEST_DEPS})
    target_compile_definitions(${name}_tests PRIVATE
      VH_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
      VH_PROJECT_DIR="${PROJECT_SOURCE_DIR}"
      VH_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
      VH_SUITE_DIR="${VH_SUITE_DIR}")
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(probe_targets)
      add_dependencies(${name}_tests ${probe_targets})
    endif()
    # A binary with many window tests runs as TEST_SHARDS CTest tests, each
    # a share of its tests in a process of its own (Google Test's sharding),
    # so that no one CTest test runs long and parallel runs stay balanced.
    if(A_TEST_SHARDS AND A_TEST_SHARDS GREATER 1)
      math(EXPR last "${A_TEST_SHARDS} - 1")
      foreach(i RANGE ${last})
        math(EXPR shown "${i} + 1")
        set(t ${name}_${shown}of${A_TEST_SHARDS})
        add_test(NAME ${t} COMMAND ${name}_tests)
        set_tests_properties(${t} PROPERTIES
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VH_TESTING=1;GTEST_TOTAL_SHARDS=${A_TEST_SHARDS};GTEST_SHARD_INDEX=${i}"
          TIMEOUT 600)
      endforeach()
    else()
      add_test(NAME ${name} COMMAND ${name}_tests)
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VH_TESTING=1"
        TIMEOUT 600)
    endif()
  endif()

  foreach(b IN LISTS benches)
    get_filename_component(bn ${b} NAME_WE)
    add_executable(${bn} EXCLUDE_FROM_ALL ${b})
    vh_setup_target(${bn})
    vh_pch(${bn})
    target_link_libraries(${bn} PRIVATE ${name})
    set_target_properties(${bn} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  endforeach()
  # Fuzz targets need clang's libFuzzer; they are built by ./vh fuzz in a
  # build of their own (VH_FUZZ=ON), never by the ordinary build.
  if(VH_FUZZ)
    foreach(f IN LISTS fuzz)
      get_filename_component(fn ${f} NAME_WE)
      add_executable(${fn} ${f})
      vh_setup_target(${fn})
      target_compile_options(${fn} PRIVATE -fsanitize=fuzzer)
      target_link_options(${fn} PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${fn} PRIVATE ${name})
      set_target_properties(${fn} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    endforeach()
  endif()
endfunction()

# vh_program(<name> FOLDER <relative program folder> DEPS <targets...>)
# The program's executable from the folder's main.cpp, laid out as
# <build>/suite/<folder>/<name>, the way the suite is installed.
function(vh_program name)
  cmake_parse_arguments(A "" "FOLDER" "DEPS" ${ARGN})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  vh_setup_target(${name})
  vh_pch(${name})
  _vh_existing(deps ${A_DEPS})
  target_link_libraries(${name} PRIVATE ${deps})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VH_SUITE_DIR}/${A_FOLDER})

  # The settings file an installation ships, with every default, so that a
  # first start reads its settings instead of reporting them missing: a
  # default_settings.cpp beside main.cpp is a small program that writes it
  # into the program folder named as its argument, leaving a file already
  # there (the user's own) alone.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/default_settings.cpp)
    add_executable(${name}_default_settings ${CMAKE_CURRENT_SOURCE_DIR}/default_settings.cpp)
    vh_setup_target(${name}_default_settings)
    vh_pch(${name}_default_settings)
    target_link_libraries(${name}_default_settings PRIVATE ${deps})
    set_target_properties(${name}_default_settings PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    add_custom_target(${name}_settings ALL
      COMMAND ${name}_default_settings ${VH_SUITE_DIR}/${A_FOLDER}
      COMMENT "Laying out the default settings of ${name}")
    add_dependencies(${name} ${name}_settings)
  endif()
endfunction()
