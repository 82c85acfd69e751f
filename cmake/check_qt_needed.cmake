# cmake -DFILE=<executable> -DALLOWED=<lib;lib> -P check_qt_needed.cmake
# Fails unless the Qt libraries FILE binds (readelf -d, its NEEDED entries)
# are exactly ALLOWED: a source put back into a unity batch with window code
# would quietly bring Qt's widget, PDF, D-Bus or network libraries into a
# driver that must start as fast as its peer.
execute_process(COMMAND readelf -d ${FILE} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf -d ${FILE} failed")
endif()
# Brackets would keep CMake from splitting the matches into a list.
string(REPLACE "[" " " dynamic "${dynamic}")
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]* libQt6[A-Za-z]*" entries "${dynamic}")
set(qt "")
foreach(e IN LISTS entries)
  string(REGEX REPLACE ".* " "" lib "${e}")
  if(lib)
    list(APPEND qt ${lib})
  endif()
endforeach()
list(SORT qt)
set(want ${ALLOWED})
list(SORT want)
if(NOT qt STREQUAL want)
  message(FATAL_ERROR "${FILE} binds Qt's ${qt}; only ${want} may be bound")
endif()
