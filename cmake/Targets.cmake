# A precompiled header serves only targets with the very same flags, so these are set once for all.
add_compile_definitions(_REENTRANT FMT_SHARED)

set(ZENTILE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>
    # The engine's core, which nearly every source includes: its templates are instantiated once, here.
    <engine/core/json.h> <engine/core/log.h> <engine/core/clock.h> <engine/core/date_time.h> <engine/core/text.h>
    <engine/core/random.h> <engine/core/color.h> <engine/core/geometry.h> <engine/core/task.h>
    <engine/core/runtime.h> <engine/core/guarded.h> <engine/scene/node.h>)
# What nearly every screen includes besides: the canvas and the analytics events.
set(ZENTILE_SCREEN_HEADERS
    <engine/canvas/label.h> <engine/canvas/layout.h> <engine/canvas/image.h> <engine/canvas/icon.h>
    <engine/canvas/button.h> <engine/canvas/box.h> <engine/canvas/selectable.h> <engine/canvas/rich_text.h>
    <engine/graphics/font.h> <engine/graphics/picture.h> <engine/graphics/shapes.h> <engine/scene/routine.h>
    <engine/animation/ease.h> <engine/animation/clip_player.h> <engine/system/files.h> <platform/core/decimal.h>
    <platform/analytics/event.h> <platform/analytics/payload.h>)

# zentile_precompile(NAME HEADERS...): a precompiled header that other targets reuse.
function(zentile_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# What stands below the screens (the engine, the platform and what uses the engine alone) takes the smaller header,
# so that no layer sees one above it.
zentile_precompile(common_headers ${ZENTILE_COMMON_HEADERS})
zentile_precompile(screen_headers ${ZENTILE_COMMON_HEADERS} ${ZENTILE_SCREEN_HEADERS})

# zentile_library(NAME FOLDER DEPENDENCIES... [EXCEPT SUBFOLDER...] [BELOW_SCREENS]): every source under FOLDER but
# main.cpp and the subfolders that are libraries of their own, as one static library.
function(zentile_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "BELOW_SCREENS" "" "EXCEPT")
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
  if(arg_BELOW_SCREENS)
    target_precompile_headers(${name} REUSE_FROM common_headers)
  else()
    target_precompile_headers(${name} REUSE_FROM screen_headers)
  endif()
endfunction()

# zentile_program(NAME MAIN DEPENDENCIES...)
function(zentile_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM screen_headers)
  add_dependencies(${name} assets)
endfunction()
