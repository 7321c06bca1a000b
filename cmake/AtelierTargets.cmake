# Shared build settings and the helpers each subsystem folder calls.

add_library(atelier_warnings INTERFACE)
target_compile_options(atelier_warnings INTERFACE -Wall -Wextra)
if(ATELIER_WERROR)
  target_compile_options(atelier_warnings INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports std::string copies inlined at -O1 and above as overlapping or out-of-bounds
  # memcpy (GCC bugs 105329, 105651); clang, the default compiler here, has no such reports.
  target_compile_options(atelier_warnings INTERFACE -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                                                    -Wno-stringop-overread)
endif()
if(ATELIER_SANITIZE)
  target_compile_options(atelier_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(atelier_warnings INTERFACE -fsanitize=address,undefined)
endif()

# The standard headers and the JSON library are in most game files: precompiled once per library,
# test program and the benchmark program, they are not parsed again for each file.
set(ATELIER_COMMON_HEADERS <string> <string_view> <vector> <memory> <functional> <map> <unordered_map>
    <optional> <algorithm> <nlohmann/json.hpp>)

# atelier_shared_pch(<target> LIBRARY|TEST)
# Every library (and every test program) compiles with the same flags and precompiles the same
# headers, so one precompiled header serves them all instead of one each. A target that adds
# compile definitions of its own (the engine, a few test programs) keeps its own instead, and so
# does every library of a fuzz build, where some libraries carry coverage instrumentation.
function(atelier_shared_pch target kind)
  if(ATELIER_FUZZ)
    target_precompile_headers(${target} PRIVATE ${ATELIER_COMMON_HEADERS})
    return()
  endif()
  set(holder atelier_pch_${kind})
  if(NOT TARGET ${holder})
    set(source ${CMAKE_BINARY_DIR}/placeholders/pch_${kind}.cpp)
    file(WRITE ${source} "// holds the precompiled headers the ${kind} targets share\n")
    add_library(${holder} OBJECT ${source})
    target_link_libraries(${holder} PRIVATE atelier_warnings nlohmann_json::nlohmann_json)
    if(kind STREQUAL "TEST")
      target_link_libraries(${holder} PRIVATE GTest::gtest GTest::gmock)
      atelier_test_flags(${holder})
      target_precompile_headers(${holder} PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${ATELIER_COMMON_HEADERS})
    else()
      target_precompile_headers(${holder} PRIVATE ${ATELIER_COMMON_HEADERS})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# atelier_test_flags(<target>)
# The definitions and options every test program compiles with.
function(atelier_test_flags target)
  target_compile_definitions(${target} PRIVATE
    ATELIER_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests"
    ATELIER_CONTENT_SOURCE_DIR="${CMAKE_SOURCE_DIR}/content"
    ATELIER_DATA_DIR="${ATELIER_DATA_DIR}")
  # Test code needs no optimisation of its own: the code under test keeps its level, and most of
  # the compile time of a test file (far more under the sanitizers) is the optimiser's.
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# atelier_unity_batches(<target>)
# Eight files a batch: small enough that changing one file rebuilds little, large enough that the
# shared headers are parsed an eighth as often.
function(atelier_unity_batches target)
  if(ATELIER_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# atelier_header_root(<name> <folder> <out-var>)
# A library's headers are reachable only through its own target. The build lays out one include
# root per library, <build>/include/<name>/<name> linking to the library's folder, and the target
# exports that root: "core/panel_base.h" resolves for whatever links atelier_core (directly or
# through a library that links it) and for nothing else, so an include that the links do not
# cover fails to build instead of building by accident.
function(atelier_header_root name folder out)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  if(NOT IS_SYMLINK ${root}/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# atelier_library(<folder> [DEPS <targets>...])
# Builds every .cpp under src/<folder>/ into the static library atelier_<folder>, which exports
# src/<folder>/ (as "<folder>/...") and nothing else of src/.
function(atelier_library folder)
  cmake_parse_arguments(ARG "OWN_PCH" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT sources)
    # A subsystem that so far has only headers still gets a library to link against.
    set(placeholder ${CMAKE_BINARY_DIR}/placeholders/${folder}.cpp)
    file(WRITE ${placeholder} "// ${folder} has no sources yet\n")
    set(sources ${placeholder})
  endif()
  add_library(atelier_${folder} STATIC ${sources})
  atelier_header_root(${folder} ${CMAKE_SOURCE_DIR}/src/${folder} headers)
  target_include_directories(atelier_${folder} PUBLIC ${headers})
  target_link_libraries(atelier_${folder} PUBLIC atelier_warnings ${ARG_DEPS})
  target_link_libraries(atelier_${folder} PRIVATE nlohmann_json::nlohmann_json)
  if(ARG_OWN_PCH)
    target_precompile_headers(atelier_${folder} PRIVATE ${ATELIER_COMMON_HEADERS})
  else()
    atelier_shared_pch(atelier_${folder} LIBRARY)
  endif()
  atelier_unity_batches(atelier_${folder})
endfunction()

# atelier_test(<folder> [DEPS <targets>...])
# Builds every .cpp under tests/<folder>/ into the test program tests_<folder>. It sees the game's
# headers only through what it links (atelier_<folder> and DEPS); tests/ itself stays on the path
# for the fixtures of the other test folders.
function(atelier_test folder)
  cmake_parse_arguments(ARG "OWN_PCH" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${folder} ${sources})
  target_include_directories(tests_${folder} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(tests_${folder} PRIVATE atelier_${folder} ${ARG_DEPS} atelier_test_support atelier_test_main
                        GTest::gtest GTest::gmock)
  atelier_test_flags(tests_${folder})
  # GoogleTest and the standard headers are in every test file; compiling them once keeps the two
  # CI builds inside their time budget.
  target_link_libraries(tests_${folder} PRIVATE nlohmann_json::nlohmann_json)
  if(ARG_OWN_PCH)
    target_precompile_headers(tests_${folder} PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${ATELIER_COMMON_HEADERS})
  else()
    atelier_shared_pch(tests_${folder} TEST)
  endif()
  atelier_unity_batches(tests_${folder})
  gtest_discover_tests(tests_${folder} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
