# How everything is compiled and linked.

option(KESRA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(KESRA_FUZZ "Trace coverage, and build kesra-fuzz" OFF)
option(KESRA_UNITY "Compile the files of one folder in small batches" ON)
option(KESRA_HEADERS_ALONE "Compile each header alone as well, to show that it includes what it uses" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Formulas must give the server's figures: integers wrap, and no step is fused with the next.
add_compile_options(-fwrapv -ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # With optimisation g++ 12 raises these inside the standard library's own strings and vectors.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                      -Wno-maybe-uninitialized)
  # It cannot follow the counts that keep a handle's target alive.
  add_compile_options($<$<CONFIG:Release>:-Wno-use-after-free>)
  # A unity batch includes its .cpp files, which this warning mistakes for headers.
  add_compile_options(-Wno-subobject-linkage)
endif()

if(KESRA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(KESRA_FUZZ)
  add_compile_options(-fsanitize-coverage=trace-pc,trace-cmp)
endif()

# Relative paths let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
