find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)  # only for the tests' TLS server
find_package(benchmark REQUIRED)

pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
# The mixer and the HTTP library are opened when first used, so only their headers are wanted here.
pkg_check_modules(mixer REQUIRED SDL2_mixer)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 harfbuzz libutf8proc)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)  # for the build's own pictures
pkg_check_modules(curl REQUIRED libcurl)

# SDL's feature macros add nothing to what the compiler defines, and would rule out the precompiled header.
get_target_property(sdl_options PkgConfig::sdl INTERFACE_COMPILE_OPTIONS)
list(FILTER sdl_options EXCLUDE REGEX "_SOURCE")
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl_options}")
