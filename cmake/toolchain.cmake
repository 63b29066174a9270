# The compiler, its flags, the cache and the linker.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # GCC 12 frees a lambda's captures twice when the lambda stands inside a co_await expression.
  message(FATAL_ERROR "Pelmora needs Clang: configure with `cmake --preset default`.")
endif()

set(PELMORA_OPTIMISE 1 CACHE STRING "Optimisation level, 0 to 3")
set(PELMORA_SANITISE "" CACHE STRING "Sanitisers, as for -fsanitize")
option(PELMORA_ASSERTIONS "Keep assertions, ours and the libraries'" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_compile_options(-O${PELMORA_OPTIMISE} -gline-tables-only -Wall -Wextra -Werror
                    -Wno-missing-field-initializers -Wno-unused-parameter)
# The standard library of Debian 12 trips its own deprecation mark in std::stable_sort.
add_compile_options(-U__DEPRECATED)
if(PELMORA_ASSERTIONS)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
else()
  # What is measured runs as it would be shipped.
  add_compile_definitions(NDEBUG)
endif()
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

if(PELMORA_SANITISE)
  add_compile_options(-fsanitize=${PELMORA_SANITISE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PELMORA_SANITISE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share results, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
