# The browser build (emcmake; scripts/web passes the prefix of the SDL family built for
# WebAssembly). Finds the static web libraries under their usual names and makes the
# page: build/web/ holds everything a static web server needs.

set(FT_WEB_OUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "Folder the page is written to")

# clang 14 warns about the experimental coroutine header the shim falls back to.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# SDL2_image's config asks for PNG, which its stb back end does not need.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# The static packages export only NAME::NAME-static.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# CLI11 is headers only: the page builds on Debian's copy (libcli11-dev), copied to a folder of
# its own so that no other header of the host's comes into the WebAssembly build.
find_path(FT_CLI11_HEADERS CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY "${FT_CLI11_HEADERS}/CLI" DESTINATION "${CMAKE_BINARY_DIR}/cli11")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE "${CMAKE_BINARY_DIR}/cli11")

# ft_web_page(TARGET): links TARGET as the page's script and writes the page beside it.
function(ft_web_page target)
  set(src "${CMAKE_CURRENT_SOURCE_DIR}")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME fifteen-two SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${FT_WEB_OUT}")
  # The '$' names would be mangled on a command line: they go through a response file.
  file(WRITE "${CMAKE_BINARY_DIR}/web-link.rsp"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
  target_link_options(${target} PRIVATE
    "@${CMAKE_BINARY_DIR}/web-link.rsp"
    -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_fifteen_two_locate,_fifteen_two_set_safe_area
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    -lidbfs.js
    # SHELL: keeps the repeated option, which CMake would otherwise fold into one.
    "SHELL:--preload-file ${src}/assets@/assets" "SHELL:--exclude-file *.py" "SHELL:--exclude-file *.md")
  # Relinks when an asset changes (the preload packs them into the .data file).
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${src}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${src} -DOUT=${FT_WEB_OUT} -P "${src}/cmake/WebPage.cmake"
    VERBATIM)
endfunction()
