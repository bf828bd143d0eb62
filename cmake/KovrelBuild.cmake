# Project-wide compile settings and the helpers that every folder uses.

add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Qt 5 headers trip this one under GCC 12; it says nothing about our code.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-copy>)
endif()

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
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE KOVREL_BUILDING_LIBRARY)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY KOVREL_COMPONENTS ${name})
endfunction()

# One GoogleTest executable per folder, registered with CTest. Widgets run headless. PROPERTIES
# adds CTest properties (name value ...) to each of its tests, such as a RESOURCE_LOCK for tests
# that share something of the machine.
function(kovrel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # The extra properties go first: the environment's list is flattened after them.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${ARG_PROPERTIES} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
endfunction()
