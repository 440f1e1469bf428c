# Build helpers shared by every folder.
#
# A folder builds a core library (Qt Core and Gui only) and, where it has
# windows, a widgets library that links its core. Sources are picked up from
# the folder itself; the ones named under WIDGETS (file base names, globs
# allowed) or every one with WIDGETS_ALL go to the widgets library.
#
#   orlesk_folder_libraries(<name>
#       [WIDGETS <base>...] [WIDGETS_ALL] [QT_CORE_ONLY]
#       [CORE_DEPS <target>...] [WIDGET_DEPS <target>...])
#
# makes <name>_core and/or <name>_widgets, and records them under the
# group (the name's first word) so that the group's aggregate targets
# <group>_core and <group>_widgets link them all. A main.cpp is left to the
# folder's own add_executable.

function(orlesk_folder_libraries name)
  cmake_parse_arguments(ARG "WIDGETS_ALL;QT_CORE_ONLY" "" "WIDGETS;CORE_DEPS;WIDGET_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  set(core_sources)
  set(widget_sources)
  foreach(src IN LISTS sources)
    get_filename_component(base ${src} NAME_WE)
    if(base STREQUAL "main")
      continue() # a program's main() is added by the folder's own add_executable
    endif()
    string(REGEX REPLACE "_.*$" "" stem ${base})
    set(is_widget ${ARG_WIDGETS_ALL})
    foreach(pattern IN LISTS ARG_WIDGETS)
      string(REPLACE "*" ".*" rx "^${pattern}$")
      if(base MATCHES "${rx}" OR stem MATCHES "${rx}")
        set(is_widget TRUE)
      endif()
    endforeach()
    if(is_widget)
      list(APPEND widget_sources ${src})
    else()
      list(APPEND core_sources ${src})
    endif()
  endforeach()

  string(REGEX REPLACE "_.*$" "" group ${name})
  if(core_sources)
    add_library(${name}_core STATIC ${core_sources})
    target_include_directories(${name}_core PUBLIC ${CMAKE_SOURCE_DIR})
    # QT_CORE_ONLY: a core library that needs nothing of Qt Gui (number rules,
    # engines) keeps its users free of it too.
    if(ARG_QT_CORE_ONLY)
      target_link_libraries(${name}_core PUBLIC Qt6::Core ${ARG_CORE_DEPS})
    else()
      target_link_libraries(${name}_core PUBLIC Qt6::Core Qt6::Gui ${ARG_CORE_DEPS})
    endif()
    set_property(GLOBAL APPEND PROPERTY ORLESK_${group}_CORE ${name}_core)
  endif()
  if(widget_sources)
    add_library(${name}_widgets STATIC ${widget_sources})
    target_include_directories(${name}_widgets PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name}_widgets PUBLIC Qt6::Widgets ${ARG_CORE_DEPS} ${ARG_WIDGET_DEPS})
    if(core_sources)
      target_link_libraries(${name}_widgets PUBLIC ${name}_core)
    endif()
    set_property(GLOBAL APPEND PROPERTY ORLESK_${group}_WIDGETS ${name}_widgets)
  endif()
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order.
function(orlesk_add_subfolders)
  # Looked at again at every build: a folder added since the build folder was
  # configured (a new test program, say) is built and run, not silently left out.
  file(GLOB lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(listfile IN LISTS lists)
    get_filename_component(child ${listfile} DIRECTORY)
    add_subdirectory(${child})
  endforeach()
endfunction()

# Makes <group>_core and <group>_widgets interface targets linking every
# library the group's folders recorded.
function(orlesk_group_aggregates group)
  get_property(cores GLOBAL PROPERTY ORLESK_${group}_CORE)
  get_property(widgets GLOBAL PROPERTY ORLESK_${group}_WIDGETS)
  if(NOT TARGET ${group}_core)
    add_library(${group}_core INTERFACE)
    target_link_libraries(${group}_core INTERFACE ${cores})
  endif()
  if(NOT TARGET ${group}_widgets)
    add_library(${group}_widgets INTERFACE)
    target_link_libraries(${group}_widgets INTERFACE ${group}_core ${widgets})
  endif()
endfunction()

# A GoogleTest program from every *.cpp (and the resources of every *.qrc) in
# the current folder, run headless. Each window named under WINDOWS gets a
# program of its own (test_<window>) from the folder's <window>*Test.cpp, so
# a window's tests build and run apart from the rest of its family's.
# SUPPORT names the folder's fixture sources (file names): they are compiled
# once into the static library <name>_support, which every program of the
# folder links, and which other folders' tests may link for the same fixtures.
#   orlesk_folder_tests(<name> LIBS <target>... [WINDOWS <window>...] [SUPPORT <file>...]
#                       [SCREEN <width>x<height>] [SCALE <factor>])
# SCREEN runs the programs on one offscreen screen of that size; SCALE gives that
# screen (1920x1080 unless SCREEN says) so many device pixels to each of the
# programs' pixels, as a laptop at 150 % or a 4K monitor at 200 % has.
function(orlesk_test_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE orlesk_test_main ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
      ORLESK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ORLESK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  set(platform "offscreen")
  if(ARG_SCREEN OR ARG_SCALE)
    # One offscreen screen of that size (WIDTHxHEIGHT), for windows placed on a small
    # screen, at that scale.
    set(size 1920 1080)
    if(ARG_SCREEN)
      string(REPLACE "x" ";" size ${ARG_SCREEN})
    endif()
    list(GET size 0 width)
    list(GET size 1 height)
    set(dpr 1)
    if(ARG_SCALE)
      set(dpr ${ARG_SCALE})
    endif()
    set(screens ${CMAKE_CURRENT_BINARY_DIR}/${name}_screens.json)
    file(WRITE ${screens} "{ \"screens\": [ { \"name\": \"screen0\", \"x\": 0, \"y\": 0, "
         "\"width\": ${width}, \"height\": ${height}, \"logicalDpi\": 96, \"dpr\": ${dpr} } ] }\n")
    set(platform "offscreen:configfile=${screens}")
  endif()
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}" TIMEOUT 300)
endfunction()

function(orlesk_folder_tests name)
  cmake_parse_arguments(ARG "" "SCREEN;SCALE" "LIBS;WINDOWS;SUPPORT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    return()
  endif()
  if(ARG_SUPPORT)
    list(TRANSFORM ARG_SUPPORT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${ARG_SUPPORT})
    add_library(${name}_support STATIC ${ARG_SUPPORT})
    # Fixtures hold no QObject of their own.
    set_target_properties(${name}_support PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name}_support PUBLIC orlesk_test_main ${ARG_LIBS})
    target_compile_definitions(${name}_support PRIVATE
        ORLESK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ORLESK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
    list(APPEND ARG_LIBS ${name}_support)
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(window ${ARG_WINDOWS})
    file(GLOB window_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${window}*Test.cpp)
    if(NOT window_sources)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: no ${window}*Test.cpp for the window's test program")
    endif()
    list(REMOVE_ITEM sources ${window_sources})
    orlesk_test_program(test_${window} ${window_sources} ${headers})
  endforeach()
  orlesk_test_program(${name} ${sources})
endfunction()

# A module of the program's own (see platform/files/ProgramModule.h): a shared
# library beside the programs, loaded on first use, holding nothing of the
# project's libraries. Every target that links `loader` has it built.
#   orlesk_program_module(<name> SOURCES <file>... LIBS <target>... LOADER <target>)
function(orlesk_program_module name)
  cmake_parse_arguments(ARG "" "LOADER" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  add_dependencies(${ARG_LOADER} ${name})
endfunction()

# A program's help: the pages in <folder> (described by <folder>/<name>.qhp)
# compiled by qhelpgenerator into help/<name>.qch and the collection
# help/<name>.qhc that ships beside the programs. The program depends on it.
#   orlesk_help_collection(<target> <name> <folder>)
function(orlesk_help_collection target name folder)
  file(GLOB_RECURSE pages CONFIGURE_DEPENDS ${folder}/*)
  set(out ${CMAKE_BINARY_DIR}/bin/help)
  set(project_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.qhcp)
  file(WRITE ${project_file}.in
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
       "<QHelpCollectionProject version=\"1.0\">\n"
       "  <docFiles><register><file>${out}/${name}.qch</file></register></docFiles>\n"
       "</QHelpCollectionProject>\n")
  configure_file(${project_file}.in ${project_file} COPYONLY)
  add_custom_command(
      OUTPUT ${out}/${name}.qch ${out}/${name}.qhc
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:Qt6::qhelpgenerator> -DPROJECT=${folder}/${name}.qhp
              -DCOLLECTION=${project_file} -DPAGES=${out}/${name}.qch -DOUT=${out}/${name}.qhc
              -DRUNTIME=${CMAKE_BINARY_DIR}/help-runtime -P ${CMAKE_SOURCE_DIR}/cmake/OrleskHelpCollection.cmake
      DEPENDS ${pages} ${project_file} ${CMAKE_SOURCE_DIR}/cmake/OrleskHelpCollection.cmake
      COMMENT "Help collection ${name}"
      VERBATIM)
  add_custom_target(${name}_help DEPENDS ${out}/${name}.qch ${out}/${name}.qhc)
  add_dependencies(${target} ${name}_help)
endfunction()
