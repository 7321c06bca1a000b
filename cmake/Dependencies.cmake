# Every outside library comes from a Debian package (see scripts/setup).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# Glyphs for the atlas are shaped and drawn one by one with the libraries SDL_ttf itself uses.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
find_package(simdjson REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)
if(ATELIER_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ATELIER_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# The CJK face the text widgets draw with, which also serves whatever the Latin face lacks.
find_file(ATELIER_FONT_FILE wqy-microhei.ttc
  PATHS /usr/share/fonts/truetype/wqy /usr/share/fonts/wqy-microhei
  NO_DEFAULT_PATH REQUIRED)
# The Latin face (fonts-open-sans): its proportions are those of the CJK font's own Latin, so
# English layouts keep their widths while quotes and ellipses get Latin shapes.
find_file(ATELIER_LATIN_FONT_FILE OpenSans-Regular.ttf
  PATHS /usr/share/fonts/truetype/open-sans
  NO_DEFAULT_PATH REQUIRED)
# The Debian copyright files name each font's holders and licence; the full licence text is the
# system's copy.
set(ATELIER_FONT_COPYRIGHT /usr/share/doc/fonts-wqy-microhei/copyright)
set(ATELIER_LATIN_FONT_COPYRIGHT /usr/share/doc/fonts-open-sans/copyright)
find_file(ATELIER_APACHE_LICENSE Apache-2.0 PATHS /usr/share/common-licenses NO_DEFAULT_PATH REQUIRED)
