# Helpers that keep each folder's CMakeLists.txt to a few lines: a folder's
# sources are found by globbing, so adding a window or module needs no
# build edit.  Files ending in _test.cpp form the folder's test binary,
# _screenshot.cpp its screenshot tool (the pictures of the documentation;
# not a test), _bench.cpp and _fuzz.cpp are stand-alone tools, main.cpp
# belongs to the program, _probe.cpp are helper executables that tests start.

# The screens every window must fit and show its controls whole on
# (cmake/screens/<size>.json).
set(VH_TEST_SCREENS 1600x1000 1280x720)
set(VH_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
set(VH_SUITE_DIR ${CMAKE_BINARY_DIR}/suite)

# The pictures the status panels of common/core show (altered or not, drive,
# line, time, date): one copy in the sources, laid beside each program whose
# windows show them.  `out` gets the commands that lay them into the
# program folder `folder` of the suite, for that program's copying target.
set(VH_STATUS_PICTURES is_alter.ico no_alter.ico drive.ico LINE.ico TIME.ico DATE.ico)
function(vh_status_picture_commands out folder)
  set(commands)
  foreach(picture ${VH_STATUS_PICTURES})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different
         ${PROJECT_SOURCE_DIR}/common/core/status_pictures/${picture} ${VH_SUITE_DIR}/${folder}/${picture})
  endforeach()
  set(${out} ${commands} PARENT_SCOPE)
endfunction()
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

function(_vh_glob_sources out_lib out_tests out_benches out_fuzz out_probes out_screenshots)
  file(GLOB all CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(lib "")
  set(tests "")
  set(benches "")
  set(fuzz "")
  set(probes "")
  set(screenshots "")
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
    elseif(n MATCHES "_screenshot\\.cpp$")
      list(APPEND screenshots ${f})
    elseif(n STREQUAL "main.cpp" OR n STREQUAL "default_settings.cpp" OR n MATCHES "_plugin\\.cpp$")
    else()
      list(APPEND lib ${f})
    endif()
  endforeach()
  set(${out_lib} ${lib} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
  set(${out_benches} ${benches} PARENT_SCOPE)
  set(${out_fuzz} ${fuzz} PARENT_SCOPE)
  set(${out_probes} ${probes} PARENT_SCOPE)
  set(${out_screenshots} ${screenshots} PARENT_SCOPE)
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

# Every folder's screenshot tool.
add_custom_target(vh_screenshots)

function(vh_pch t)
  target_precompile_headers(${t} REUSE_FROM vh_pch)
endfunction()

function(vh_pch_for_tests t)
  target_precompile_headers(${t} REUSE_FROM vh_pch_tests)
endfunction()

# A test binary: unoptimised, on the tests' precompiled header and the
# shared test main, told where the sources, helper programs and the laid-out
# suite lie, in the build's tests folder.
function(_vh_test_binary t)
  vh_setup_target(${t})
  target_compile_options(${t} PRIVATE ${VH_TEST_OPTIONS})
  vh_pch_for_tests(${t})
  target_link_libraries(${t} PRIVATE vh_testing)
  target_compile_definitions(${t} PRIVATE
    VH_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    VH_PROJECT_DIR="${PROJECT_SOURCE_DIR}"
    VH_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
    VH_SUITE_DIR="${VH_SUITE_DIR}")
  set_target_properties(${t} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

function(_vh_add_test name t)
  add_test(NAME ${name} COMMAND ${t})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VH_TESTING=1"
    TIMEOUT 600)
endfunction()

# vh_library(<name> DEPS <targets...> [TEST_DEPS <targets...>] [TEST_SHARDS <n>])
# A static library of the current folder, its tests as <name>_tests, its
# benchmarks as <name>_<file> executables and its probes as executables
# in the build's bin folder.
function(vh_library name)
  cmake_parse_arguments(A "" "TEST_SHARDS" "DEPS;TEST_DEPS" ${ARGN})
  _vh_glob_sources(lib tests benches fuzz probes screenshots)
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
    _vh_test_binary(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE ${name} ${A_TEST_DEPS})
    if(probe_targets)
      add_dependencies(${name}_tests ${probe_targets})
    endif()
    # A folder's window_table_test.cpp opens the program's windows and
    # checks that each fits and shows its controls whole; it runs once on
    # each screen size the suite is laid out for (the offscreen platform
    # takes the screen from a file), never on the plain entry's default
    # screen.
    set(window_tables ${tests})
    list(FILTER window_tables INCLUDE REGEX "/window_table_test\\.cpp$")
    set(filter)
    if(window_tables)
      set(filter --gtest_filter=-WindowTable.*)
    endif()
    # A binary with many window tests runs as TEST_SHARDS CTest tests, each
    # a share of its tests in a process of its own (Google Test's sharding),
    # so that no one CTest test runs long and parallel runs stay balanced.
    if(A_TEST_SHARDS AND A_TEST_SHARDS GREATER 1)
      math(EXPR last "${A_TEST_SHARDS} - 1")
      foreach(i RANGE ${last})
        math(EXPR shown "${i} + 1")
        set(t ${name}_${shown}of${A_TEST_SHARDS})
        add_test(NAME ${t} COMMAND ${name}_tests ${filter})
        set_tests_properties(${t} PROPERTIES
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VH_TESTING=1;GTEST_TOTAL_SHARDS=${A_TEST_SHARDS};GTEST_SHARD_INDEX=${i}"
          TIMEOUT 600)
      endforeach()
    else()
      add_test(NAME ${name} COMMAND ${name}_tests ${filter})
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VH_TESTING=1"
        TIMEOUT 600)
    endif()
    if(window_tables)
      foreach(screen IN LISTS VH_TEST_SCREENS)
        add_test(NAME ${name}_windows_${screen} COMMAND ${name}_tests --gtest_filter=WindowTable.*)
        set_tests_properties(${name}_windows_${screen} PROPERTIES
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/cmake/screens/${screen}.json;VH_TESTING=1"
          TIMEOUT 120)
      endforeach()
    endif()
  endif()

  # The folder's screenshot tool: built on demand (./vh screenshots builds
  # vh_screenshots and runs every one), on the tests' fixtures.
  if(screenshots)
    add_executable(${name}_screenshots EXCLUDE_FROM_ALL ${screenshots})
    _vh_test_binary(${name}_screenshots)
    target_link_libraries(${name}_screenshots PRIVATE ${name} ${A_TEST_DEPS})
    set_target_properties(${name}_screenshots PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/screenshots)
    add_dependencies(vh_screenshots ${name}_screenshots)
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

# vh_module(<name> <source> DEPS <targets...>)
# A module the programs load while they run (QLibrary), not at their start:
# the folder's <file>_plugin.cpp, laid out as <build>/suite/lib/<name>.so.
# It links only DEPS (Qt and the outside library it wraps), never the
# suite's static libraries, so that it holds no second copy of their code
# and state; what it needs of them it is handed when called.
function(vh_module name source)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  add_library(${name} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  vh_setup_target(${name})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${VH_SUITE_DIR}/lib)
endfunction()

# vh_program(<name> FOLDER <relative program folder> DEPS <targets...>
#            [SETTINGS_DEPS <targets...>])
# The program's executable from the folder's main.cpp, laid out as
# <build>/suite/<folder>/<name>, the way the suite is installed.
# SETTINGS_DEPS, when given, are all that default_settings.cpp links
# instead of DEPS (a program that shows web pages keeps Qt WebEngine out
# of it).
function(vh_program name)
  cmake_parse_arguments(A "" "FOLDER" "DEPS;SETTINGS_DEPS" ${ARGN})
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
    if(A_SETTINGS_DEPS)
      _vh_existing(settings_deps ${A_SETTINGS_DEPS})
      target_link_libraries(${name}_default_settings PRIVATE ${settings_deps})
    else()
      target_link_libraries(${name}_default_settings PRIVATE ${deps})
    endif()
    set_target_properties(${name}_default_settings PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    add_custom_target(${name}_settings ALL
      COMMAND ${name}_default_settings ${VH_SUITE_DIR}/${A_FOLDER}
      COMMENT "Laying out the default settings of ${name}")
    add_dependencies(${name} ${name}_settings)
    set_property(GLOBAL APPEND PROPERTY VH_SETTINGS_LAYERS ${name}_default_settings)
  endif()
endfunction()

# vh_suite_test(<name> <source>)
# A test of the suite as the whole build lays it out under build/suite (one
# CTest test, run after the build); called once every program is declared,
# it builds each program's settings layer first.
function(vh_suite_test name source)
  add_executable(${name}_tests ${source})
  _vh_test_binary(${name}_tests)
  get_property(layers GLOBAL PROPERTY VH_SETTINGS_LAYERS)
  if(layers)
    add_dependencies(${name}_tests ${layers})
  endif()
  _vh_add_test(${name} ${name}_tests)
endfunction()
