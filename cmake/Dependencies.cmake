find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet openal vorbisfile libcurl)

# Recast ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

find_file(GAME_FONT LeagueSpartan-Black.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)

# What the engine uses behind its headers.
add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(third_party INTERFACE
  PkgConfig::MEDIA nlohmann_json::nlohmann_json SQLite::SQLite3 ${RECAST} ${DETOUR} ${DETOUR_CROWD})
