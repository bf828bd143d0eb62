# Project-wide compile settings and the helpers that every folder uses.

add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Qt 5 headers trip this one under GCC 12; it says nothing about our code.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-copy>)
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
  # A component that uses another (listed before it) needs it everywhere but in libkovrel.so,
  # which takes both whole already and may not link one twice.
  get_property(known GLOBAL PROPERTY KOVREL_COMPONENTS)
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    if(lib IN_LIST known)
      list(APPEND libs "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:KOVREL_TAKES_COMPONENTS_WHOLE>>>:${lib}>")
    else()
      list(APPEND libs ${lib})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${libs})
  # What libkovrel.so passes on to its users: the component's own dependencies, less the other
  # components that it already holds whole.
  set_property(TARGET ${name} PROPERTY KOVREL_LIBS ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY KOVREL_COMPONENTS ${name})
endfunction()

# One GoogleTest executable per folder, registered with CTest. Widgets run headless.
function(kovrel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
endfunction()
