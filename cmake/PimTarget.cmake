# Warnings apply to our own code only; third-party headers come in as system includes. They are
# errors where PIM_WARNINGS_AS_ERRORS is on (the presets and CI), and only shown otherwise, so a
# packager's plain configure with another compiler or optimisation level still builds.
function(pim_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual -Wimplicit-fallthrough
    -Wformat=2)
  if(PIM_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # g++ 12 reports -Wrestrict inside libstdc++'s string concatenation at -O3 for code that has no
  # overlapping copy at all (fixed in g++ 13); the warning cannot point at anything of ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A library made of every source file in one folder.
function(pim_library target dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    # A folder of headers only still makes a library that others link to.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "")
    set(sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  pim_warnings(${target})
endfunction()

# Sets out to whether the test program is built: every one, or only those PIM_TEST_PROGRAMS names.
function(pim_test_wanted target out)
  set(wanted TRUE)
  if(PIM_TEST_PROGRAMS AND NOT target IN_LIST PIM_TEST_PROGRAMS)
    set(wanted FALSE)
  endif()
  set(${out} ${wanted} PARENT_SCOPE)
endfunction()

# A chosen test program is built by default although its folder is not (see PIM_TEST_PROGRAMS).
function(pim_select_test_program target)
  if(PIM_TEST_PROGRAMS)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL OFF)
  endif()
endfunction()

# One test executable per source folder, registered with CTest by test name:
#   pim_test(target folder [INCLUDE regex] [EXCLUDE regex] libraries... [LABELS label...])
# INCLUDE keeps only the matching files, so two programs can share a folder. Every test is
# labelled with its subsystem, so `ctest -L puzzle` runs the puzzle's tests alone: the folder's
# first name (engine, frame, app, host, state, rewards, puzzle), or the game's name for a folder
# under minigames (scratch, slot, with minigames beside it); LABELS adds more.
function(pim_test target dir)
  cmake_parse_arguments(PARSE_ARGV 2 test "" "INCLUDE;EXCLUDE" "LABELS")
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(test_INCLUDE)
    list(FILTER sources INCLUDE REGEX "${test_INCLUDE}")
  endif()
  if(test_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${test_EXCLUDE}")
  endif()
  pim_test_wanted(${target} wanted)
  if(NOT sources OR NOT wanted)
    return()
  endif()
  add_executable(${target} ${sources})
  pim_select_test_program(${target})
  target_link_libraries(${target} PRIVATE ${test_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  pim_warnings(${target})
  string(REPLACE "/" ";" parts "${dir}")
  list(GET parts 0 label)
  list(LENGTH parts depth)
  set(more ${test_LABELS})
  if(label STREQUAL "minigames" AND depth GREATER 1)
    list(GET parts 1 label)
    list(APPEND more minigames)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "PIM_ASSET_ROOT=${PROJECT_SOURCE_DIR}/assets" LABELS ${label} DISCOVERY_TIMEOUT 60)
  if(more)
    pim_label_tests(${target} ${label} ${more})
  endif()
endfunction()

# Gives every test that gtest_discover_tests found in target these labels, where the label that
# gtest_discover_tests sets (one only) is not enough. The tests are known only when CTest runs, so
# a script that CTest reads after the target's own sets them.
function(pim_label_tests target)
  set(labels ${ARGN})
  list(REMOVE_DUPLICATES labels)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${script}
       "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${labels}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
