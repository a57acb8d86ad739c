# Runs one scenario of the solar views and help pages:
#   cmake -DVELARA_SCRIPT=... -DSCRIPT=... -DNAME=... -DSOURCE_DIR=...
#         -DDATA_DIR=... -DWORK_DIR=... -P run_solar_scenario.cmake
#
# The run gets a fresh data directory with the bundled catalogues; runner and
# program options come from a line "# options: ..." of the script (those after
# "--" go to the program). It must end with the status of the script's
# expect-exit line. Each file of expected/NAME/ is a reviewed reference that
# the capture of the same name must equal byte for byte; a capture that
# differs is written beside its reference as NAME.actual.EXT (ignored by git)
# so that the two can be opened side by side.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/data ${WORK_DIR}/out)
foreach(catalogue starfile cometfil)
  if(EXISTS ${DATA_DIR}/${catalogue})
    file(COPY ${DATA_DIR}/${catalogue} DESTINATION ${WORK_DIR}/data)
  endif()
endforeach()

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
if(NOT _result STREQUAL "${_status}")
  message(FATAL_ERROR "${NAME}: velara-script ended with ${_result}, expected ${_status}\n${_stderr}")
endif()

set(_failures)
file(GLOB _expected RELATIVE ${SOURCE_DIR}/expected/${NAME} ${SOURCE_DIR}/expected/${NAME}/*)
foreach(file IN LISTS _expected)
  if(file MATCHES "\\.actual\\.")
    continue()
  endif()
  set(_want ${SOURCE_DIR}/expected/${NAME}/${file})
  set(_got ${WORK_DIR}/out/${file})
  string(REGEX REPLACE "^(.*)\\.([^.]*)$" "\\1.actual.\\2" _actual ${_want})
  if(NOT EXISTS ${_got})
    list(APPEND _failures "no capture ${file}")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${_want} ${_got}
                  RESULT_VARIABLE _differs)
  if(_differs)
    configure_file(${_got} ${_actual} COPYONLY)
    list(APPEND _failures "${file} differs from its reference: compare ${_want} with ${_actual}")
  else()
    file(REMOVE ${_actual})
  endif()
endforeach()
if(_failures)
  string(REPLACE ";" "\n  " _list "${_failures}")
  message(FATAL_ERROR "${NAME}:\n  ${_list}")
endif()
