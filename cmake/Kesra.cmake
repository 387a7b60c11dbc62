# The few words that the other CMakeLists.txt files are written in.

include(GoogleTest)

# Adds those of the given folders that have a CMakeLists.txt. Patterns are allowed.
function(kesra_subdirectories)
  foreach(pattern ${ARGN})
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list ${lists})
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# Gives the target every .cpp below the current folder, main.cpp aside, in unity batches that never span folders.
# Further arguments name subfolders to leave out.
# The batches name their files by relative path, so that ccache serves them to every checkout.
function(kesra_sources target)
  set(batch_size 8)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(folder ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/${folder}/[^/]*$")
  endforeach()
  if(NOT KESRA_UNITY)
    target_sources(${target} PRIVATE ${sources})
    return()
  endif()

  set(batches)
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH folder)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER ${folder} folder)
    math(EXPR index "0${count_${folder}} / ${batch_size}")
    math(EXPR count_${folder} "0${count_${folder}} + 1")
    file(RELATIVE_PATH include ${CMAKE_CURRENT_BINARY_DIR} ${source})
    string(APPEND text_${folder}_${index} "#include \"${include}\"\n")
    list(APPEND batches ${folder}_${index})
  endforeach()
  list(REMOVE_DUPLICATES batches)
  foreach(batch ${batches})
    file(CONFIGURE OUTPUT ${batch}.cpp CONTENT "${text_${batch}}" @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${batch}.cpp)
  endforeach()
endfunction()

# kesra_library(engine kesra_runtime): the library kesra_engine from this folder, and what it stands on.
function(kesra_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(kesra_${name} INTERFACE)
    target_link_libraries(kesra_${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(kesra_${name} STATIC)
  kesra_sources(kesra_${name})
  target_link_libraries(kesra_${name} PUBLIC ${ARGN})
endfunction()

# kesra_tests(engine kesra_engine): the program engine_tests from this folder, known to ctest case by case.
function(kesra_tests name)
  add_executable(${name}_tests)
  kesra_sources(${name}_tests)
  target_link_libraries(${name}_tests PRIVATE kesra_support GTest::gmock_main ${ARGN})
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
endfunction()

# Compiles one folder of the target optimised in every preset: for pixel loops, which are unusable otherwise.
function(kesra_always_optimize target folder)
  string(REPLACE "/" "[/_]" pattern ${folder})
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "${pattern}[/_][^/]*$")
  set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "-O3;-fno-trapping-math")
endfunction()

# kesra_module(worldmap fight): a feature module, and the other modules whose models it uses.
function(kesra_module name)
  list(TRANSFORM ARGN PREPEND kesra_)
  kesra_library(${name} kesra_world ${ARGN})
  target_link_libraries(kesra_modules INTERFACE kesra_${name})
endfunction()
