# The layering check on small trees made here, one fault each, so that a
# check that stopped seeing a fault fails too:
#   cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P check_layers_test.cmake

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# A tree of a platform library, a subsystem library building on it and a
# program of two libraries, as a table and CMakeLists.txt files say.
function(make_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/docs/ARCHITECTURE.md" "# Architecture

## Libraries

| library | folder | layer | builds on |
|---|---|---|---|
| `vh_base` | common/base | platform | — |
| `vh_kit` | common/kit | subsystems | `vh_base` |
| `vh_helpers` | common/helpers | testing | `vh_base` |
| `vh_app_frame` | app/frame | program | `vh_kit` |
| `vh_app_view` | app/view | program | `vh_app_frame`, `vh_base` |
| `vh_other` | other | program | `vh_kit` |

## Next section
")
  file(WRITE "${root}/common/base/CMakeLists.txt" "vh_library(vh_base DEPS Qt6::Core)\n")
  file(WRITE "${root}/common/base/base.h" "#pragma once\n")
  file(WRITE "${root}/common/base/base.cpp" "#include \"common/base/base.h\"\n#include \"moc_base.cpp\"\n")
  file(WRITE "${root}/common/kit/CMakeLists.txt" "vh_library(vh_kit DEPS vh_base)\n")
  file(WRITE "${root}/common/kit/kit.h" "#pragma once\n#include \"common/base/base.h\"\n")
  file(WRITE "${root}/common/kit/kit_test.cpp" "#include \"common/kit/kit.h\"\n#include \"common/helpers/fixture.h\"\n")
  file(WRITE "${root}/common/helpers/CMakeLists.txt" "vh_library(vh_helpers DEPS vh_base)\n")
  file(WRITE "${root}/common/helpers/fixture.h" "#pragma once\n#include \"common/base/base.h\"\n")
  file(WRITE "${root}/app/CMakeLists.txt" "add_subdirectory(frame)\nadd_subdirectory(view)\n"
                                          "vh_program(App FOLDER App DEPS vh_app_view)\n")
  file(WRITE "${root}/app/main.cpp" "#include \"app/view/view.h\"\n#include \"common/kit/kit.h\"\n")
  file(WRITE "${root}/app/frame/CMakeLists.txt" "vh_library(vh_app_frame DEPS vh_kit)\n")
  file(WRITE "${root}/app/frame/frame.h" "#pragma once\n#include \"common/kit/kit.h\"\n")
  file(WRITE "${root}/app/view/CMakeLists.txt" "vh_library(vh_app_view\n  DEPS vh_app_frame vh_base)\n")
  file(WRITE "${root}/app/view/view.h" "#pragma once\n#include \"app/frame/frame.h\"\n")
  file(WRITE "${root}/other/CMakeLists.txt" "vh_library(vh_other DEPS vh_kit)\n")
  file(WRITE "${root}/other/other.cpp" "#include \"common/kit/kit.h\"\n")
endfunction()

# Runs the check on the tree; expected is "" for a clean tree, else a piece
# of the fault it must report.
function(expect name root expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message("FAILED ${name}: a clean tree was refused:\n${text}")
      math(EXPR n "${failures} + 1")
      set(failures ${n} PARENT_SCOPE)
    endif()
  else()
    string(FIND "${text}" "${expected}" at)
    if(result EQUAL 0 OR at LESS 0)
      message("FAILED ${name}: expected a fault with \"${expected}\", got:\n${text}")
      math(EXPR n "${failures} + 1")
      set(failures ${n} PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(t "${WORK}/layers")

make_tree("${t}")
expect("clean tree" "${t}" "")

make_tree("${t}")
file(WRITE "${t}/common/kit/kit.cpp" "#include \"app/frame/frame.h\"\n")
expect("common code includes a program" "${t}" "common/kit/kit.cpp (vh_kit) includes app/frame/frame.h of vh_app_frame")

make_tree("${t}")
file(APPEND "${t}/app/frame/frame.h" "#include \"app/view/view.h\"\n")
expect("a folder includes one that builds on it" "${t}" "includes app/view/view.h of vh_app_view")

make_tree("${t}")
file(WRITE "${t}/other/other.cpp" "#include \"app/frame/frame.h\"\n")
expect("one program includes another" "${t}" "other/other.cpp (vh_other) includes app/frame/frame.h")

make_tree("${t}")
file(WRITE "${t}/common/kit/kit.cpp" "#include \"common/helpers/fixture.h\"\n")
expect("library code includes the test layer" "${t}" "includes common/helpers/fixture.h of vh_helpers")

make_tree("${t}")
file(WRITE "${t}/extra/CMakeLists.txt" "vh_library(vh_extra DEPS vh_base)\n")
file(WRITE "${t}/extra/extra.cpp" "\n")
expect("a library missing from the table" "${t}" "vh_extra (extra) is built but missing from the table")

make_tree("${t}")
file(WRITE "${t}/app/frame/CMakeLists.txt" "vh_library(vh_app_frame DEPS vh_kit vh_base)\n")
expect("DEPS that differ from the table" "${t}" "vh_app_frame: the table says it builds on [vh_kit]")

make_tree("${t}")
file(READ "${t}/docs/ARCHITECTURE.md" doc)
string(REPLACE "| `vh_app_frame` | app/frame | program | `vh_kit` |" "| `vh_app_frame` | app/frame | program | `vh_kit`, `vh_app_view` |" doc "${doc}")
file(WRITE "${t}/docs/ARCHITECTURE.md" "${doc}")
file(WRITE "${t}/app/frame/CMakeLists.txt" "vh_library(vh_app_frame DEPS vh_kit vh_app_view)\n")
expect("a circle" "${t}" "in a circle")

make_tree("${t}")
file(READ "${t}/docs/ARCHITECTURE.md" doc)
string(REPLACE "| `vh_base` | common/base | platform | — |" "| `vh_base` | common/base | platform | `vh_kit` |" doc "${doc}")
file(WRITE "${t}/docs/ARCHITECTURE.md" "${doc}")
file(WRITE "${t}/common/base/CMakeLists.txt" "vh_library(vh_base DEPS vh_kit)\n")
expect("a library builds on a higher layer" "${t}" "vh_base (platform) builds on vh_kit of the higher layer subsystems")

make_tree("${t}")
file(READ "${t}/docs/ARCHITECTURE.md" doc)
string(REPLACE "| `vh_other` | other | program | `vh_kit` |" "| `vh_other` | other | program | `vh_kit`, `vh_app_frame` |" doc "${doc}")
file(WRITE "${t}/docs/ARCHITECTURE.md" "${doc}")
file(WRITE "${t}/other/CMakeLists.txt" "vh_library(vh_other DEPS vh_kit vh_app_frame)\n")
expect("a program builds on another program" "${t}" "vh_other builds on vh_app_frame of another program")

make_tree("${t}")
file(WRITE "${t}/app/main.cpp" "#include \"other/other.h\"\n")
file(WRITE "${t}/other/other.h" "#pragma once\n")
expect("a program's main.cpp reaches past its DEPS" "${t}" "app/main.cpp (the program in app) includes other/other.h of vh_other")

make_tree("${t}")
file(WRITE "${t}/loose/loose.cpp" "#include \"common/base/base.h\"\n")
expect("a source outside every library" "${t}" "loose/loose.cpp lies in loose, which is no library's folder")

file(REMOVE_RECURSE "${t}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} cases of the layering check failed")
endif()
message("layering check: every case as expected")
