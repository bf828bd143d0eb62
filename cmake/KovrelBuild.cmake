# Project-wide compile settings and the helpers that every folder uses.

add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Qt 5 headers trip this one under GCC 12; it says nothing about our code.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-copy>)
endif()

# __FILE__ in log lines and assertions names a file relative to the source tree, not the build
# machine's folders. Debug information keeps its full paths, so a debugger finds the sources.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=${PROJECT_BINARY_DIR}/=)

# The library's headers have one root, as hosts include them: <Kovrel/DeviceModel/...>. In the
# build tree that root is a folder whose Kovrel entry is src/ itself, so an edited header needs
# no copy step; generated headers (Kovrel/Version.h) have a root of their own beside it.
set(KOVREL_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
set(KOVREL_GENERATED_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${KOVREL_INCLUDE_ROOT})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src ${KOVREL_INCLUDE_ROOT}/Kovrel SYMBOLIC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in
  ${KOVREL_GENERATED_INCLUDE_ROOT}/Kovrel/Version.h @ONLY)
set(KOVREL_BUILD_INCLUDE_DIRS ${KOVREL_INCLUDE_ROOT} ${KOVREL_GENERATED_INCLUDE_ROOT})

if(KOVREL_BUILD_FUZZ)
  # Coverage counters in all code, so the fuzzers are guided by the library, not just by their
  # own entry points.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(KOVREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# A library folder of src/: a static archive of position-independent objects that libkovrel.so
# takes whole, and that the tests link directly (they need the symbols libkovrel hides).
function(kovrel_add_component name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${KOVREL_BUILD_INCLUDE_DIRS})
  target_compile_definitions(${name} PRIVATE KOVREL_BUILDING_LIBRARY)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY KOVREL_COMPONENTS ${name})
endfunction()

# One GoogleTest executable per folder, registered with CTest. Widgets run headless. PROPERTIES
# adds CTest properties (name value ...) to each of its tests, such as a RESOURCE_LOCK for tests
# that share something of the machine. TEST_PREFIX tells apart the tests of programs built from
# one source.
function(kovrel_add_test name)
  cmake_parse_arguments(ARG "" "TEST_PREFIX" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # The extra properties go first: the environment's list is flattened after them.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    TEST_PREFIX "${ARG_TEST_PREFIX}"
    PROPERTIES ${ARG_PROPERTIES} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
endfunction()
