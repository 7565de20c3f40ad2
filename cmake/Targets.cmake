# sc_library(NAME SOURCES ... DEPS ...): a static library of our own code, includes from the repo root.
function(sc_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${SC_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# sc_test(NAME SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(sc_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SC_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} sc_test_support GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# sc_bench(NAME SOURCES ... DEPS ...): one Google Benchmark executable.
function(sc_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SC_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# sc_fuzz_target(NAME SOURCES ... DEPS ... SEEDS ...): one libFuzzer executable, fuzz_NAME, for
# the fuzz preset. SEEDS are files of the repository (shipped data) that scripts/fuzz.sh adds to
# the target's corpus beside fuzz/corpus/NAME/.
function(sc_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SEEDS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(fuzz_${name} PRIVATE ${SC_WARNINGS})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  string(REPLACE ";" " " seeds "${ARG_SEEDS}")
  set_property(GLOBAL APPEND_STRING PROPERTY SC_FUZZ_TARGET_LINES "${name} ${seeds}\n")
endfunction()
