# SPDX-License-Identifier: GPL-3.0-or-later
# The browser: lumetra.html with lumetra.js, lumetra.wasm, Qt's loader, the icon, the web
# app manifest and the service worker that keeps the page offline: a folder that any
# static web server serves.

set(LUMETRA_WEB_LINK_OPTIONS -Oz CACHE STRING "Further link options of the page (optimisation)")
# No asyncify: the page never waits inside a handler (a message box shows when its
# handler has ended), which keeps the download about a third smaller.
target_link_options(lumetra PRIVATE ${LUMETRA_WEB_LINK_OPTIONS})

# Compressed copies beside the program's files are made with these (below).
find_program(LUMETRA_BROTLI brotli NO_CMAKE_FIND_ROOT_PATH)
find_program(LUMETRA_GZIP gzip NO_CMAKE_FIND_ROOT_PATH)
if(NOT LUMETRA_BROTLI)
  message(STATUS "brotli is missing: the page gets gzip copies only (Debian's package brotli)")
endif()

# The page of the project in place of Qt's example page; the icon and the licences beside it.
# Copied on every build: configuring the project writes Qt's page again.
add_custom_target(lumetra_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/icons/lumetra.svg $<TARGET_FILE_DIR:lumetra>/lumetra.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/icons/lumetra-256.png $<TARGET_FILE_DIR:lumetra>/lumetra-256.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/web/manifest.webmanifest
          $<TARGET_FILE_DIR:lumetra>/manifest.webmanifest
  # The writer of learning packages, loaded when a teacher saves one.
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/web/scorm-package.js
          $<TARGET_FILE_DIR:lumetra>/scorm-package.js
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/third-party-notices.txt
          $<TARGET_FILE_DIR:lumetra>/third-party-notices.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/Apache-2.0 $<TARGET_FILE_DIR:lumetra>/Apache-2.0.txt
  COMMAND ${CMAKE_COMMAND} -E remove -f $<TARGET_FILE_DIR:lumetra>/qtlogo.svg
  # One version at a time: the page, the service worker, lumetra.js and lumetra.wasm stamped
  # with the build they belong to (cmake/stamp_build.py); then the compressed copies.
  COMMAND ${LUMETRA_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/stamp_build.py $<TARGET_FILE_DIR:lumetra>
          ${CMAKE_SOURCE_DIR}/data/web/lumetra.html ${CMAKE_SOURCE_DIR}/data/web/service-worker.js
          "${LUMETRA_BROTLI}" "${LUMETRA_GZIP}"
  VERBATIM)
add_dependencies(lumetra_page lumetra)

# Compressed copies beside the program's files, for a server that sends them as they are
# (nginx's brotli_static and gzip_static, Apache's MultiViews): compressed once, at the
# strongest setting, instead of at every request.
# Compressed copies of `files` of `target`'s build, in the list `out`.
function(lumetra_compressed_copies target out)
  set(copies)
  foreach(file ${ARGN})
    set(original ${CMAKE_BINARY_DIR}/${file})
    if(LUMETRA_BROTLI)
      add_custom_command(OUTPUT ${original}.br COMMAND ${LUMETRA_BROTLI} -f -k -q 11 ${original}
                         DEPENDS ${target} VERBATIM)
      list(APPEND copies ${original}.br)
    endif()
    if(LUMETRA_GZIP)
      add_custom_command(OUTPUT ${original}.gz COMMAND ${LUMETRA_GZIP} -f -k -n -9 ${original}
                         DEPENDS ${target} VERBATIM)
      list(APPEND copies ${original}.gz)
    endif()
  endforeach()
  set(${out} ${copies} PARENT_SCOPE)
endfunction()
# Lumetra's own copies are made once its files are stamped, by cmake/stamp_build.py above.

# The bare page for the start bench (tools/web.sh --bench): a window of Lumetra's size
# with the same widgets of the plain Qt kinds and its message, on the same Qt and with
# the same link options, beside the page; bare_page.html is lumetra.html loading it.
# Built only for the bench.
qt_add_executable(bare_page bench/bare_window.cpp src/window/layout.cpp)
set_target_properties(bare_page PROPERTIES EXCLUDE_FROM_ALL TRUE)
target_include_directories(bare_page PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(bare_page PRIVATE Qt6::Widgets)
target_link_options(bare_page PRIVATE ${LUMETRA_WEB_LINK_OPTIONS})
lumetra_compressed_copies(bare_page bare_compressed bare_page.wasm bare_page.js)
add_custom_target(bare_page_html
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/data/web/lumetra.html
          -DOUTPUT=$<TARGET_FILE_DIR:bare_page>/bare_page.html -P ${CMAKE_SOURCE_DIR}/cmake/bare_page_html.cmake
  DEPENDS ${bare_compressed} VERBATIM)
add_dependencies(bare_page_html bare_page)
