# The browser build (Emscripten): the program, its devices and the web
# backend, linked into velara.js + velara.wasm beside the page and the
# catalogues. Included by the top-level CMakeLists.txt in place of the
# native build; scripts/build-web.sh configures it.
set(_web ${CMAKE_SOURCE_DIR}/src/platform/web)
set(_outputs ${VELARA_WEB_OUTPUT})
if(NOT _outputs)
  set(_outputs ${CMAKE_BINARY_DIR}/site)
endif()

add_compile_options(-include ${_web}/libcxx_compat.h)

add_library(velara_platform STATIC)
target_include_directories(velara_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
file(GLOB _platform CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
# No libpng here: its own writer stands in for png_writer.cpp.
list(REMOVE_ITEM _platform ${CMAKE_SOURCE_DIR}/src/platform/png_writer.cpp)
target_sources(velara_platform PRIVATE ${_platform} ${_web}/png_writer_stored.cpp)

add_library(velara_core INTERFACE)
set(_module_targets)
foreach(module frame textui time catalog devices sky solar reports)
  add_subdirectory(${CMAKE_SOURCE_DIR}/src/${module} ${CMAKE_BINARY_DIR}/src/${module})
  if(TARGET velara_${module})
    list(APPEND _module_targets velara_${module})
  endif()
endforeach()
# The precise model needs ERFA, which has no WebAssembly build here: the web
# build leaves it out and links stand-ins that never load it
# (src/astro/web/), so the program keeps the classic model.
file(GLOB _astro CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/astro/*.cpp)
list(FILTER _astro EXCLUDE REGEX "/precise_[a-z_]*\\.cpp$")
list(APPEND _astro ${CMAKE_SOURCE_DIR}/src/astro/web/precise_model_absent.cpp)
add_library(velara_astro STATIC ${_astro})
target_link_libraries(velara_astro PUBLIC velara_platform)
list(APPEND _module_targets velara_astro)
# wasm-ld looks through every archive for what is missing, in any order.
target_link_libraries(velara_core INTERFACE ${_module_targets} velara_platform)

add_library(velara_web STATIC
  ${_web}/web_backend.cpp ${_web}/page_events.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/headless/virtual_clock.cpp)
target_link_libraries(velara_web PUBLIC velara_platform)

add_executable(velara ${CMAKE_SOURCE_DIR}/app/velara_web_main.cpp)
target_link_libraries(velara PRIVATE velara_core velara_web)
set_target_properties(velara PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${_outputs})
target_link_options(velara PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144 "-sASYNCIFY_IMPORTS=['velara_page_wait']"
  -sALLOW_MEMORY_GROWTH=1 -sERROR_ON_UNDEFINED_SYMBOLS=1 -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/starfile@/velara/starfile"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/cometfil@/velara/cometfil")
set_property(TARGET velara APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/starfile ${CMAKE_SOURCE_DIR}/data/cometfil)

# The page beside the program.
foreach(file index.html velara.css velara_page.js)
  configure_file(${_web}/page/${file} ${_outputs}/${file} COPYONLY)
endforeach()
