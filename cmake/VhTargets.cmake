# Helpers that keep each folder's CMakeLists.txt to a few lines: a folder's
# sources are found by globbing, so adding a window or module needs no
# build edit.  Files ending in _test.cpp form the folder's test binary,
# _bench.cpp and _fuzz.cpp are stand-alone tools, main.cpp belongs to the
# program, _probe.cpp are helper executables that tests start.

set(VH_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
set(VH_PCH_HEADERS <QtCore> <QtGui> <QtWidgets>)
set(VH_SUITE_DIR ${CMAKE_BINARY_DIR}/suite)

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
    elseif(n STREQUAL "main.cpp")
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

function(vh_setup_target t)
  target_compile_options(${t} PRIVATE ${VH_WARNINGS})
  target_include_directories(${t} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${t} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
endfunction()

function(vh_pch t)
  target_precompile_headers(${t} PRIVATE ${VH_PCH_HEADERS})
endfunction()

# vh_library(<name> DEPS <targets...>)
# A static library of the current folder, its tests as <name>_tests, its
# benchmarks as <name>_<file> executables and its probes as executables
# in the build's bin folder.
function(vh_library name)
  cmake_parse_arguments(A "" "" "DEPS;TEST_DEPS" ${ARGN})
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
    target_link_libraries(${pn} PRIVATE ${name})
    set_target_properties(${pn} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set(probe_targets ${probe_targets} ${pn})
  endforeach()

  if(tests)
    add_executable(${name}_tests ${tests})
    vh_setup_target(${name}_tests)
    vh_pch(${name}_tests)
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
    add_test(NAME ${name} COMMAND ${name}_tests)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VH_TESTING=1"
      TIMEOUT 600)
  endif()

  foreach(b IN LISTS benches)
    get_filename_component(bn ${b} NAME_WE)
    add_executable(${bn} EXCLUDE_FROM_ALL ${b})
    vh_setup_target(${bn})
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
  _vh_existing(deps ${A_DEPS})
  target_link_libraries(${name} PRIVATE ${deps})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VH_SUITE_DIR}/${A_FOLDER})
endfunction()
