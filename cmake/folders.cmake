# What a folder's CMakeLists.txt can say. Files are found by glob, so adding one edits no list.

# Adds every folder under `parent` that has a CMakeLists.txt, or ONLY the named ones.
function(pelmora_add_folders parent)
  cmake_parse_arguments(ARG "" "" "ONLY" ${ARGN})
  file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    cmake_path(GET folder FILENAME name)
    if(NOT ARG_ONLY OR name IN_LIST ARG_ONLY)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# `pelmora_qt`: Qt, the record libraries and the precompiled header. The header is built by hand,
# with a checksum of its text beside it, because CMake's own embeds the checkout's path and would
# defeat the compiler cache.
function(pelmora_shared_headers)
  add_library(pelmora_qt INTERFACE)
  target_link_libraries(pelmora_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick Qt6::Network
                        Qt6::WebSockets Boost::headers nlohmann_json::nlohmann_json)
  set(header ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  set(pch ${PROJECT_BINARY_DIR}/pch.h.pch)
  get_directory_property(options COMPILE_OPTIONS)
  # The build's own, so that the headers keep or drop their assertions as the code does.
  get_directory_property(ours COMPILE_DEFINITIONS)
  list(TRANSFORM ours PREPEND -D)
  set(includes "$<TARGET_PROPERTY:pelmora_qt,INTERFACE_INCLUDE_DIRECTORIES>")
  set(defines "$<TARGET_PROPERTY:pelmora_qt,INTERFACE_COMPILE_DEFINITIONS>")
  set(compile ${CMAKE_CXX_COMPILER} -std=c++20 -fPIC ${ours} ${options}
      "-isystem$<JOIN:$<FILTER:${includes},EXCLUDE,^/usr/include$>,$<SEMICOLON>-isystem>"
      "-D$<JOIN:${defines},$<SEMICOLON>-D>" -x c++-header ${header})
  add_custom_command(OUTPUT ${pch}
    COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -o ${pch}
    COMMAND ${compile} -E -P | sha256sum > ${pch}.sum
    DEPENDS ${header} COMMAND_EXPAND_LISTS VERBATIM COMMENT "Precompiling the shared headers")
  add_custom_target(pelmora_pch DEPENDS ${pch})
  add_dependencies(pelmora_qt pelmora_pch)
  target_compile_options(pelmora_qt INTERFACE "SHELL:-include-pch ${pch}")
endfunction()

# The current folder of src/ as the library `pelmora_<folder>` and the QML module
# `Pelmora.<Folder>`. BELOW names the folders that it stands on, LIBRARIES the outside ones, and
# EXCLUDE a sub-folder that is a target of its own. A feature names the one just below it, and so
# links with the features below it alone; the programs link them all in `pelmora_all`.
function(pelmora_folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "BELOW;LIBRARIES" ${ARGN})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(target pelmora_${folder})
  _pelmora_module_name(${folder} module)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  file(GLOB_RECURSE views CONFIGURE_DEPENDS *.qml *.js)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${ARG_EXCLUDE}/")
  endif()

  add_library(${target} STATIC ${sources})
  _pelmora_use_moc(${target} ${sources})
  target_link_libraries(${target} PUBLIC pelmora_qt PRIVATE ${ARG_LIBRARIES})
  set(imports QtQuick)
  foreach(below ${ARG_BELOW})
    target_link_libraries(${target} PUBLIC pelmora_${below})
    _pelmora_module_name(${below} below_module)
    list(APPEND imports ${below_module})
  endforeach()
  _pelmora_find_headers_by_name(${target} ${sources})
  _pelmora_flatten_views(${views})
  qt_add_qml_module(${target} URI ${module} VERSION 1.0 RESOURCE_PREFIX /qt/qml
                    NO_PLUGIN NO_LINT NO_IMPORT_SCAN
                    DEPENDENCIES ${imports} QML_FILES ${views} OUTPUT_TARGETS resources)
  # Views are compiled ahead, to byte code only: Qt 6.4's compiled bindings read some of our
  # properties as null.
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  foreach(compiled ${target} ${resources})
    add_dependencies(${compiled} pelmora_pch)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PELMORA_FOLDERS ${target})
endfunction()

# `pelmora_all`: every folder of src/, linked whole so that all QML types register themselves.
function(pelmora_whole_game)
  get_property(folders GLOBAL PROPERTY PELMORA_FOLDERS)
  add_library(pelmora_all INTERFACE)
  _pelmora_link_whole(pelmora_all INTERFACE ${folders})
endfunction()

# A program in build/bin, made of SOURCES (default: the current folder) and the whole game.
function(pelmora_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE pelmora_all ${ARG_LIBRARIES})
  add_dependencies(${name} content)
endfunction()

# The current folder of tests/ as the program `<folder>_tests`; CTest runs each test in a process
# of its own. It links the whole game, unless FOLDERS names the few that it needs; with PLAIN it
# links only LIBRARIES, and no Qt.
function(pelmora_tests)
  cmake_parse_arguments(ARG "PLAIN" "" "FOLDERS;LIBRARIES" ${ARGN})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(target ${folder}_tests)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE GTest::gmock ${ARG_LIBRARIES})
  if(ARG_PLAIN)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  else()
    _pelmora_use_moc(${target} ${sources})
    target_link_libraries(${target} PRIVATE pelmora_test_main)
    if(ARG_FOLDERS)
      list(TRANSFORM ARG_FOLDERS PREPEND pelmora_)
      _pelmora_link_whole(${target} PRIVATE ${ARG_FOLDERS})
    else()
      target_link_libraries(${target} PRIVATE pelmora_all)
    endif()
  endif()
  add_dependencies(${target} content)
  include(GoogleTest)
  gtest_discover_tests(${target} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# By itself the moc step watches only the files it saw last time, and would miss a new header.
function(_pelmora_use_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
  string(SHA1 listing "${ARGN}")
  if(NOT listing STREQUAL "${_pelmora_moc_listing_${target}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(_pelmora_moc_listing_${target} ${listing} CACHE INTERNAL "")
  endif()
endfunction()

function(_pelmora_link_whole target scope)
  foreach(folder ${ARGN})
    target_link_libraries(${target} ${scope} ${folder})
    target_link_options(${target} ${scope}
                        "LINKER:--whole-archive,$<TARGET_FILE:${folder}>,--no-whole-archive")
  endforeach()
endfunction()

# match_ui -> Pelmora.MatchUi
function(_pelmora_module_name folder result)
  string(REPLACE "_" ";" words ${folder})
  set(name "Pelmora.")
  foreach(word ${words})
    string(SUBSTRING ${word} 0 1 first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${first} first)
    string(APPEND name ${first}${rest})
  endforeach()
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# The generated type registration includes headers by their bare names; no other file may.
function(_pelmora_find_headers_by_name target)
  list(TRANSFORM ARGN REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
  list(REMOVE_DUPLICATES folders)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                              PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()

# Views from all sub-folders lie side by side in their module, so they see each other unimported.
function(_pelmora_flatten_views)
  foreach(view ${ARGN})
    cmake_path(GET view FILENAME name)
    set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${name})
    file(STRINGS ${view} singleton REGEX "^pragma Singleton")
    if(singleton)
      set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()
endfunction()
