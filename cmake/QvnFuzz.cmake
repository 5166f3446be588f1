# The fuzz targets need clang's libFuzzer and every library instrumented by
# clang, so they are built in a second tree of this project with clang. As
# tests, each runs once over every input of its committed corpus and over
# nothing else: the same inputs on every run. Timed fuzzing is a longer
# command of its own (README).
include(ExternalProject)
set(QVN_FUZZ_DIR ${PROJECT_BINARY_DIR}/fuzz)
ExternalProject_Add(qvn_fuzz_tree
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${QVN_FUZZ_DIR}
  # Line tables are all a sanitizer's report needs, and much quicker to build.
  CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${QVN_CLANGXX}
             "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG"
             "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG"
             -DCMAKE_C_COMPILER=${QVN_CLANG} -DQVN_FUZZ_BUILD=ON -DQVN_FUZZ=OFF -DQVN_TESTS=OFF
             -DQVN_BENCH=OFF -DQVN_SANITIZE=OFF -DQVN_WERROR=${QVN_WERROR}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${QVN_FUZZ_DIR} --target qvn_fuzz -j ${QVN_JOBS}
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)
# Built again whenever a file it compiles changes (its own build then remakes
# only what that file touches), and not otherwise. A new or removed file is
# seen too: the list is taken again at each build.
file(GLOB _fuzz_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/CMakeLists.txt ${PROJECT_SOURCE_DIR}/cmake/*.cmake)
foreach(_folder zpk engine render ui world rides trackdraw park people game updater datagen tests/fuzz)
  file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${_folder}/*.cpp ${PROJECT_SOURCE_DIR}/${_folder}/*.h
       ${PROJECT_SOURCE_DIR}/${_folder}/*.c ${PROJECT_SOURCE_DIR}/${_folder}/CMakeLists.txt)
  list(APPEND _fuzz_sources ${_found})
endforeach()
ExternalProject_Add_Step(qvn_fuzz_tree sources COMMAND ${CMAKE_COMMAND} -E true
                         DEPENDS ${_fuzz_sources} DEPENDEES configure DEPENDERS build)
# Run after every other target of the main tree: its own build takes
# QVN_JOBS, so beside the main build's compiles it would run more than asked.
function(QvnTargetsBuiltByAll folder out)
  get_property(_targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  set(_found "")
  foreach(_target ${_targets})
    get_target_property(_type ${_target} TYPE)
    get_target_property(_excluded ${_target} EXCLUDE_FROM_ALL)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY" AND NOT _excluded AND NOT _target STREQUAL "qvn_fuzz_tree")
      list(APPEND _found ${_target})
    endif()
  endforeach()
  get_property(_folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_folders})
    QvnTargetsBuiltByAll(${_sub} _below)
    list(APPEND _found ${_below})
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()
QvnTargetsBuiltByAll(${PROJECT_SOURCE_DIR} _main_targets)
add_dependencies(qvn_fuzz_tree ${_main_targets})

# The fast saved-game and scenario targets (load only) share the corpus of
# the full ones.
foreach(_loader savedgame scenario rlestream settings imageindex imagepixels soundbank wave setup upgrade
                trackdesign midi savedgame_load scenario_load)
  string(REGEX REPLACE "_load$" "" _corpus ${_loader})
  add_test(NAME Fuzz.${_loader}
           COMMAND ${QVN_FUZZ_DIR}/tests/fuzz/qvn_fuzz_${_loader} -runs=0 -rss_limit_mb=4096
                   ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${_corpus})
  # The targets start over the run's stand-in set instead of writing their own.
  set_tests_properties(Fuzz.${_loader} PROPERTIES
                       ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;QVN_STANDIN_SET=${QVN_STANDIN_SET}"
                       FIXTURES_REQUIRED StandInSet)
endforeach()
