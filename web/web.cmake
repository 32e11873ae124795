# The browser build's libraries and page. Included by the top CMakeLists.txt under emscripten
# (emcmake cmake -DZEDU_WEB_DEPS=DIR, DIR from `scripts/web-deps --prefix`; `make web` does it).
set(ZEDU_WEB_DEPS "" CACHE PATH "Folder of the C libraries built for the browser (scripts/web-deps --prefix)")
if(NOT ZEDU_WEB_DEPS OR NOT EXISTS "${ZEDU_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "the browser build needs -DZEDU_WEB_DEPS=DIR with the libraries of scripts/web-deps "
                      "(got \"${ZEDU_WEB_DEPS}\"); `make web` passes it")
endif()

# The game's library is linked whole (its types and templates register themselves).
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The coroutine header under its C++20 name (web/compat/coroutine).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
# Coroutines are C++20 to the compiler, but its library's header still says experimental.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Exceptions are caught in the frame loop and around every outside input, as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(zedu_web_library target)
  set(libs "")
  foreach(name ${ARGN})
    set(lib "${ZEDU_WEB_DEPS}/lib/lib${name}.a")
    if(NOT EXISTS "${lib}")
      message(FATAL_ERROR "the browser build: ${lib} is missing; run scripts/web-deps")
    endif()
    list(APPEND libs "${lib}")
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
                        INTERFACE_INCLUDE_DIRECTORIES "${ZEDU_WEB_DEPS}/include;${ZEDU_WEB_DEPS}/include/SDL2")
endfunction()

# The same target names as the desktop build finds, so the targets below link as they are.
zedu_web_library(PkgConfig::SDL2 SDL2_ttf freetype SDL2_image SDL2_mixer SDL2)
zedu_web_library(PNG::PNG png16 z)
zedu_web_library(SQLite::SQLite3 sqlite3)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# nlohmann::json and CLI11 are header-only: their Debian headers, alone, through a folder of
# links (the rest of /usr/include belongs to the host's C library, never to the page's).
set(ZEDU_WEB_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${ZEDU_WEB_HOST_HEADERS}")
foreach(dir nlohmann CLI)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "the browser build needs the headers in /usr/include/${dir} (scripts/bootstrap installs them)")
  endif()
  if(NOT EXISTS "${ZEDU_WEB_HOST_HEADERS}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${ZEDU_WEB_HOST_HEADERS}/${dir}" SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ZEDU_WEB_HOST_HEADERS}")
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ZEDU_WEB_HOST_HEADERS}")
set(CLI11_FOUND TRUE)
set(CURL_INCLUDE_DIRS "")
set(SDL2_MIXER_INCLUDE_DIRS "")

# The page: index.html (web/shell.html), zedu.js, zedu.wasm and zedu.data, the content folder
# packed whole but for the authors' notes, unpacked at /content in the page's file system.
function(zedu_web_page target)
  set(web "${CMAKE_SOURCE_DIR}/web")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "zedu" SUFFIX ".js")
  target_link_options(${target} PRIVATE
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=134217728"
    "SHELL:-s TOTAL_STACK=8388608"
    "SHELL:-s FETCH=1"
    "SHELL:-s FORCE_FILESYSTEM=1"
    "SHELL:-s INVOKE_RUN=0"
    "SHELL:-s EXIT_RUNTIME=0"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=[FS,callMain,ccall]"
    "SHELL:-s EXPORTED_FUNCTIONS=[_main]"
    # SDL's page code calls two of the runtime's helpers (web/library.js).
    "SHELL:--js-library ${web}/library.js"
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[zedu_page_runtime]"
    "-lidbfs.js"
    "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${ZEDU_CONTENT_DIR}@/content"
    "SHELL:--exclude-file *.md"
    "SHELL:--exclude-file ${ZEDU_CONTENT_DIR}/GENERATED")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/pre.js" "${web}/library.js")
  # The content is packed at link time: the page is linked again when a content file changes.
  file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${ZEDU_CONTENT_DIR}/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${content_files})
  configure_file("${web}/shell.html" "${CMAKE_BINARY_DIR}/index.html" COPYONLY)
endfunction()
