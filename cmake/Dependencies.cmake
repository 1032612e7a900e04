find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 harfbuzz sqlite3)
# Its headers alone: the web requests open the library when they are first used.
pkg_check_modules(WebLibrary REQUIRED libcurl)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET libcrypto zlib)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)

if(ZENTILE_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
