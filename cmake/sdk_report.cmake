# The list of the libraries that are built into the game, which it reads once per version.
set(sdk_details
    "SDL2 ${sdl_sdl2_VERSION}" "SDL2_mixer ${mixer_VERSION}" "Bullet ${bullet_VERSION}"
    "FreeType ${text_freetype2_VERSION}" "HarfBuzz ${text_harfbuzz_VERSION}" "utf8proc ${text_libutf8proc_VERSION}"
    "libcurl ${curl_VERSION}" "fmt ${fmt_VERSION}" "nlohmann-json ${nlohmann_json_VERSION}"
    "Local services ${PROJECT_VERSION}")
file(CONFIGURE OUTPUT ${UPRIGHT_GENERATED}/SdkReport-Android.txt CONTENT [[{"sdkDetails": "@sdk_details@"}]] @ONLY)
