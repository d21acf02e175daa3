# rr_include_root(<target> <folder> [EXCLUDE <subfolder>...])
# Gives <target> an include root of its own: a folder under the build tree that holds only a link to
# <folder>, so `#include "<folder>/..."` resolves and nothing else of the source tree does. A target
# sees its own root and its dependencies' (PUBLIC), so an include that runs up or sideways between
# modules does not compile. An excluded subfolder (game/root in game) is left out of the parent's
# root: the parent's entries are linked one by one, and a new entry re-runs the configure step.
function(rr_include_root target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root}) # removes the links, never what they point to
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(ARG_EXCLUDE)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
      ${PROJECT_SOURCE_DIR}/${folder}/*)
    list(REMOVE_ITEM entries ${ARG_EXCLUDE})
    foreach(entry IN LISTS entries)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${root}/${entry} SYMBOLIC)
    endforeach()
  else()
    # A folder that does not exist yet gets a dangling link, which works once it appears.
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# rr_module(<target> <folder> [EXCLUDE <subfolder>...] [PUBLIC_DEPS <dep>...])
# One library per module folder. Sources are globbed so that adding a file needs no CMake edit.
# A folder that has no sources yet becomes an interface target, so the layering still links.
function(rr_module target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;PUBLIC_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${excluded}/")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_DEPS})
  endif()
  rr_include_root(${target} ${folder} EXCLUDE ${ARG_EXCLUDE})
endfunction()

# rr_test_suite(<name> <folder> [DEPS <dep>...]): one GoogleTest executable per test folder.
function(rr_test_suite name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  rr_test_pch(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
