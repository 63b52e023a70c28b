# What the build makes of assets/: a PNG of every SVG, and a copy of every installed font file that a font names.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_executable(unfilter tools/sprites/unfilter.cpp)
target_link_libraries(unfilter PRIVATE PkgConfig::stb PkgConfig::zlib)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*.svg)
set(pictures)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY .png OUTPUT_VARIABLE picture)
    cmake_path(GET picture PARENT_PATH folder)
    file(MAKE_DIRECTORY ${UPRIGHT_GENERATED}/${folder})
    add_custom_command(
        OUTPUT ${UPRIGHT_GENERATED}/${picture}
        COMMAND ${RSVG_CONVERT} --output ${UPRIGHT_GENERATED}/${picture} ${PROJECT_SOURCE_DIR}/assets/${drawing}
        COMMAND unfilter ${UPRIGHT_GENERATED}/${picture}
        DEPENDS assets/${drawing} unfilter
        COMMENT "Rasterising ${drawing}"
        VERBATIM)
    list(APPEND pictures ${UPRIGHT_GENERATED}/${picture})
endforeach()
add_custom_target(sprites DEPENDS ${pictures})
add_dependencies(generated_assets sprites)

set(UPRIGHT_FONT_FOLDERS /usr/share/fonts CACHE STRING "Where the font files that assets/fonts names are installed")
file(GLOB fonts CONFIGURE_DEPENDS assets/fonts/*.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fonts})
foreach(font IN LISTS fonts)
    file(READ ${font} text)
    string(REGEX MATCHALL "[A-Za-z0-9_-]+\\.ttf" faces "${text}")
    foreach(face IN LISTS faces)
        list(TRANSFORM UPRIGHT_FONT_FOLDERS APPEND /${face} OUTPUT_VARIABLE patterns)
        file(GLOB_RECURSE found ${patterns})
        if(NOT found)
            message(FATAL_ERROR "The font file ${face} is not installed: see scripts/packages.txt")
        endif()
        list(GET found 0 installed)
        configure_file(${installed} ${UPRIGHT_GENERATED}/fonts/${face} COPYONLY)
    endforeach()
endforeach()
