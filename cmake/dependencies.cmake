find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(SDL2 REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_ADDONS REQUIRED IMPORTED_TARGET SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Only the engine sees these.
set(ENGINE_LIBRARIES SDL2::SDL2 PkgConfig::SDL2_ADDONS PkgConfig::STB box2d::box2d SQLite::SQLite3 CURL::libcurl
                     nlohmann_json::nlohmann_json Threads::Threads)

find_file(STACKWAGON_FONT LeagueSpartan-ExtraBold.otf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts $ENV{HOME}/Library/Fonts
          PATH_SUFFIXES opentype/league-spartan league-spartan OTF
          DOC "The game's typeface, League Spartan ExtraBold")
set_property(SOURCE src/engine/render/font.cpp PROPERTY COMPILE_DEFINITIONS STACKWAGON_FONT="${STACKWAGON_FONT}")
