# A precompiled header serves only targets with the very same flags, so these are set once for all.
add_compile_definitions(_REENTRANT FMT_SHARED)

set(ZENTILE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)

# zentile_precompile(NAME HEADERS...): a precompiled header that other targets reuse.
function(zentile_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

zentile_precompile(common_headers ${ZENTILE_COMMON_HEADERS})

# zentile_library(NAME FOLDER DEPENDENCIES... [EXCEPT SUBFOLDER...]): every source under FOLDER but main.cpp and the
# subfolders that are libraries of their own, as one static library.
function(zentile_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCEPT")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(subfolder ${arg_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "/${subfolder}/")
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_UNPARSED_ARGUMENTS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# zentile_program(NAME MAIN DEPENDENCIES...)
function(zentile_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common_headers)
  add_dependencies(${name} assets)
endfunction()
