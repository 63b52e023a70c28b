# Folders are object libraries: components register themselves from their own files, and a linker would drop those
# files from an archive.

set(UPRIGHT_PRECOMPILED
    <algorithm> <any> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <nlohmann/json_fwd.hpp>)

add_library(upright_base INTERFACE)
target_include_directories(upright_base INTERFACE src)
target_link_libraries(upright_base INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
# SDL's flags carry it, and a precompiled header is only used where the definitions agree.
target_compile_definitions(upright_base INTERFACE _REENTRANT)

add_library(upright_precompiled OBJECT cmake/precompiled.cpp)
target_link_libraries(upright_precompiled PRIVATE upright_base)
target_precompile_headers(upright_precompiled PRIVATE ${UPRIGHT_PRECOMPILED})

add_library(upright_folders INTERFACE)
if(UPRIGHT_SANITIZE)
    target_sources(upright_folders INTERFACE ${PROJECT_SOURCE_DIR}/cmake/keep_libraries_loaded.cpp)
endif()

function(upright_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(upright_objects target)
    add_library(${target} OBJECT ${ARGN})
    target_link_libraries(${target} PUBLIC upright_base)
    target_precompile_headers(${target} REUSE_FROM upright_precompiled)
endfunction()

function(upright_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    upright_sources(sources src/${folder})
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" target ${folder})
    upright_objects(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${arg_USES})
    target_link_libraries(upright_folders INTERFACE ${target} $<TARGET_OBJECTS:${target}>)
endfunction()

# A program with the whole game in it.
function(upright_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" OWN_PRECOMPILED)
    add_executable(${target} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE upright_folders)
    target_link_options(${target} PRIVATE LINKER:--as-needed)
    add_dependencies(${target} generated_assets)
    if(arg_OWN_PRECOMPILED)
        target_precompile_headers(${target} PRIVATE ${UPRIGHT_PRECOMPILED} ${arg_OWN_PRECOMPILED})
    else()
        target_precompile_headers(${target} REUSE_FROM upright_precompiled)
    endif()
endfunction()
