# SPDX-License-Identifier: GPL-3.0-or-later
# One layer of the program (src/CMakeLists.txt): a static library of the folder's
# sources that links the Qt modules and the layers below it that it names, and
# leaves its name, the layers it links and its modules for the layers' check.
get_filename_component(LUMETRA_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)

# lumetra_layer(<folder> QT <Qt modules> DEPENDS <layers below> SOURCES <files>)
function(lumetra_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "QT;DEPENDS;SOURCES")
  set(target lumetra_${folder})
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC ${LUMETRA_SOURCE_ROOT})
  target_compile_options(${target} PRIVATE ${LUMETRA_WARNINGS})
  target_compile_definitions(${target} PUBLIC LUMETRA_VERSION="${PROJECT_VERSION}" QT_NO_KEYWORDS)
  foreach(module ${L_QT})
    target_link_libraries(${target} PUBLIC Qt6::${module})
  endforeach()
  foreach(dep ${L_DEPENDS})
    target_link_libraries(${target} PUBLIC lumetra_${dep})
  endforeach()
  if(LUMETRA_CHECK_LAYERS)
    add_dependencies(${target} lumetra_layers_checked)
  endif()
  string(REPLACE ";" "," deps "${L_DEPENDS}")
  string(REPLACE ";" "," modules "${L_QT}")
  set_property(GLOBAL APPEND PROPERTY LUMETRA_LAYER_LINKS "${folder}=${deps}=${modules}")
endfunction()
