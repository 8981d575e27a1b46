# Each fuzz target runs a few seconds in the tests (label "fuzz"), from its seeds and
# the inputs earlier runs kept. A tree configured with clang and VORLIX_FUZZ runs its
# own targets; any other tree, when clang and its fuzzer library are present, builds
# them once in a tree of its own (fuzz-tree) as part of the build.
set(VORLIX_FUZZ_ALL directdata solver language settings catalog gridclip numbers project)
set(VORLIX_FUZZ_SECONDS 4 CACHE STRING "Seconds each fuzz target runs in the tests")
set(fuzz_tree "")
if(VORLIX_FUZZ)
  set(fuzz_tree ${CMAKE_BINARY_DIR})
elseif(VORLIX_FUZZ_TESTS)
  find_program(VORLIX_CLANGXX NAMES clang++ clang++-19 clang++-16 clang++-15 clang++-14)
  if(VORLIX_CLANGXX AND NOT DEFINED VORLIX_CLANG_FUZZER_WORKS)
    # clang alone is not enough: its fuzzer and sanitizer libraries must link
    set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/fuzz-probe)
    file(WRITE ${probe}/probe.cpp
         "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
    execute_process(COMMAND ${VORLIX_CLANGXX} -fsanitize=fuzzer,address,undefined probe.cpp -o probe
                    WORKING_DIRECTORY ${probe} RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
    if(probe_result EQUAL 0)
      set(VORLIX_CLANG_FUZZER_WORKS ON CACHE INTERNAL "")
    else()
      set(VORLIX_CLANG_FUZZER_WORKS OFF CACHE INTERNAL "")
    endif()
  endif()
  if(VORLIX_CLANGXX AND VORLIX_CLANG_FUZZER_WORKS)
    include(ExternalProject)
    set(fuzz_tree ${CMAKE_BINARY_DIR}/fuzz-tree)
    if(CMAKE_GENERATOR MATCHES "Make")
      set(fuzz_build $(MAKE) vorlix_fuzzers) # shares the jobs of the build that runs it
    else()
      set(fuzz_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target vorlix_fuzzers)
    endif()
    ExternalProject_Add(vorlix_fuzz_tree
                        SOURCE_DIR ${CMAKE_SOURCE_DIR}
                        BINARY_DIR ${fuzz_tree}
                        CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VORLIX_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                                   -DVORLIX_FUZZ=ON -DVORLIX_WITH_GUI=OFF -DVORLIX_BUILD_TESTS=OFF
                                   -DVORLIX_BUILD_BENCH=OFF
                        BUILD_COMMAND ${fuzz_build}
                        INSTALL_COMMAND ""
                        BUILD_ALWAYS ON)
  else()
    message(STATUS "No clang with its fuzzer library: the fuzz targets are left out of the tests")
  endif()
endif()

if(fuzz_tree)
  foreach(t ${VORLIX_FUZZ_ALL})
    add_test(NAME Fuzz.${t}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tools/fuzz.sh -b ${fuzz_tree} -t ${VORLIX_FUZZ_SECONDS} -q ${t})
    set_tests_properties(Fuzz.${t} PROPERTIES LABELS fuzz TIMEOUT 300)
  endforeach()
endif()
