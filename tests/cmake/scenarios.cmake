# velara_add_scenarios(PREFIX [DIR dir] [TIMEOUT seconds])
# Registers every DIR/NAME.script (DIR defaults to the current source folder)
# as the test PREFIXNAME: the whole program run through velara-script by
# run_scenario.cmake, its captures compared with DIR/expected/NAME/.
set(VELARA_SCENARIO_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run_scenario.cmake)

function(velara_add_scenarios prefix)
  cmake_parse_arguments(arg "" "DIR;TIMEOUT" "" ${ARGN})
  if(NOT TARGET velara-script)
    return()
  endif()
  if(NOT arg_DIR)
    set(arg_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  file(RELATIVE_PATH work ${CMAKE_CURRENT_SOURCE_DIR} ${arg_DIR})
  file(GLOB scripts CONFIGURE_DEPENDS ${arg_DIR}/*.script)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME ${prefix}${name}
      COMMAND ${CMAKE_COMMAND}
        -DVELARA_SCRIPT=$<TARGET_FILE:velara-script>
        -DSCRIPT=${script}
        -DNAME=${name}
        -DSOURCE_DIR=${arg_DIR}
        -DDATA_DIR=${CMAKE_SOURCE_DIR}/data
        -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${work}/${name}
        -P ${VELARA_SCENARIO_RUNNER})
    set_tests_properties(${prefix}${name} PROPERTIES LABELS e2e TIMEOUT ${arg_TIMEOUT})
  endforeach()
endfunction()
