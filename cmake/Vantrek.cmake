# vantrek_library(<target> [DEPS <targets>...])
# A static library of every .cpp in the calling folder. Includes are
# rooted at the repository ("engine/core/Scene.h").
function(vantrek_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Headers only, so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# vantrek_tests(<target> DIR <folder> [DEPS <targets>...] [FIXTURES <names>])
# One GoogleTest program of every .cpp in the folder, registered with CTest;
# its tests need the CTest fixtures named (they run first).
function(vantrek_tests target)
  cmake_parse_arguments(ARG "" "DIR;FIXTURES" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES
    # One variable per property: the discovery script splits lists, so a
    # second "A=x;B=y" entry would be lost.
    ENVIRONMENT "VANTREK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    ENVIRONMENT_MODIFICATION "VANTREK_BINARY=set:$<TARGET_FILE_DIR:vantrek>/vantrek"
    FIXTURES_REQUIRED "${ARG_FIXTURES}")
endfunction()
