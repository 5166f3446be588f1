# The fuzz targets need clang's libFuzzer and every library instrumented by
# clang, so they are built in a second tree of this project with clang, and
# each runs for a short, fixed time as a test over the committed corpus.
include(ExternalProject)
set(QVN_FUZZ_DIR ${PROJECT_BINARY_DIR}/fuzz)
ExternalProject_Add(qvn_fuzz_tree
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${QVN_FUZZ_DIR}
  CMAKE_ARGS -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${QVN_CLANGXX}
             -DCMAKE_C_COMPILER=${QVN_CLANG} -DQVN_FUZZ_BUILD=ON -DQVN_FUZZ=OFF -DQVN_TESTS=OFF
             -DQVN_BENCH=OFF -DQVN_SANITIZE=OFF -DQVN_WERROR=${QVN_WERROR}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${QVN_FUZZ_DIR} --target qvn_fuzz
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)

set(QVN_FUZZ_SECONDS 15 CACHE STRING "Seconds each fuzz target runs in the tests")
foreach(_loader savedgame scenario rlestream settings)
  # New inputs go to a scratch folder: the committed corpus is only read.
  set(_work ${QVN_FUZZ_DIR}/work/${_loader})
  add_test(NAME Fuzz.${_loader}
           COMMAND sh -c "mkdir -p '${_work}' && exec '${QVN_FUZZ_DIR}/tests/fuzz/qvn_fuzz_${_loader}' \
-max_total_time=${QVN_FUZZ_SECONDS} -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
'${_work}' '${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${_loader}'")
  set_tests_properties(Fuzz.${_loader} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
