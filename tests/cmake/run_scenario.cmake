# Runs one scenario: cmake -DVELARA_SCRIPT=... -DSCRIPT=... -DNAME=...
#   -DSOURCE_DIR=... -DDATA_DIR=... -DWORK_DIR=... -P run_scenario.cmake
# (registered by velara_add_scenarios, scenarios.cmake).
#
# The program runs in a fresh data directory (the bundled catalogues and the
# precise model's ephemeris, and
# NAME.menu.sav as the settings file when there is one) with the runner and
# program options of the script's "# options: ..." line (those after "--" go
# to the program). It must end with the status of the script's expect-exit
# line, and every reviewed reference in expected/NAME/ must equal the capture
# of the same name, except stderr.txt, whose lines must all appear in what
# the program wrote to its error stream. A capture that differs is copied
# beside its reference as NAME.actual.EXT (ignored by git) for review.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data ${WORK_DIR}/out)
foreach(catalogue starfile cometfil ephemeris)
  if(EXISTS ${DATA_DIR}/${catalogue})
    file(COPY ${DATA_DIR}/${catalogue} DESTINATION ${WORK_DIR}/data)
  endif()
endforeach()
if(EXISTS ${SOURCE_DIR}/${NAME}.menu.sav)
  configure_file(${SOURCE_DIR}/${NAME}.menu.sav ${WORK_DIR}/data/menu.sav COPYONLY)
endif()

file(STRINGS ${SCRIPT} _lines)
set(_options)
set(_status 0)
foreach(line IN LISTS _lines)
  if(line MATCHES "^# options: (.*)$")
    separate_arguments(_options UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^expect-exit (-?[0-9]+)")
    math(EXPR _status "(${CMAKE_MATCH_1}) & 255")
  endif()
endforeach()
set(_runner)
set(_program)
set(_after_dashes FALSE)
foreach(word IN LISTS _options)
  if(_after_dashes)
    list(APPEND _program ${word})
  elseif(word STREQUAL "--")
    set(_after_dashes TRUE)
  else()
    list(APPEND _runner ${word})
  endif()
endforeach()

execute_process(
  COMMAND ${VELARA_SCRIPT} --data ${WORK_DIR}/data --out ${WORK_DIR}/out ${_runner}
          --script ${SCRIPT} -- ${_program}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE _result
  OUTPUT_VARIABLE _stdout
  ERROR_VARIABLE _stderr)
file(WRITE ${WORK_DIR}/out/stderr.txt "${_stderr}")
if(NOT _result STREQUAL "${_status}")
  message(FATAL_ERROR "${NAME}: velara-script ended with ${_result}, expected ${_status}\n${_stderr}")
endif()

set(_failures)
file(GLOB _expected RELATIVE ${SOURCE_DIR}/expected/${NAME} ${SOURCE_DIR}/expected/${NAME}/*)
list(FILTER _expected EXCLUDE REGEX "\\.actual\\.")
foreach(file IN LISTS _expected)
  set(_want ${SOURCE_DIR}/expected/${NAME}/${file})
  set(_got ${WORK_DIR}/out/${file})
  if(file STREQUAL "stderr.txt")
    file(STRINGS ${_want} _want_lines)
    foreach(wanted IN LISTS _want_lines)
      string(FIND "${_stderr}" "${wanted}" _at)
      if(_at EQUAL -1)
        list(APPEND _failures "the error stream lacks \"${wanted}\"")
      endif()
    endforeach()
    continue()
  endif()
  if(NOT EXISTS ${_got})
    list(APPEND _failures "no capture ${file}")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${_want} ${_got}
                  RESULT_VARIABLE _differs)
  if(_differs)
    string(REGEX REPLACE "\\.([^.]*)$" ".actual.\\1" _actual ${_want})
    file(COPY_FILE ${_got} ${_actual})
    list(APPEND _failures "${file} differs from the reference: compare ${_want} with ${_actual}")
  endif()
endforeach()
if(_failures)
  string(REPLACE ";" "\n  " _list "${_failures}")
  message(FATAL_ERROR "${NAME}:\n  ${_list}")
endif()
