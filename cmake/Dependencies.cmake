# Third-party libraries, each as a target dep::<name>. scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

function(kesra_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::${name})
endfunction()

# Asio, CLI11 and nlohmann-json are headers on the default path.
kesra_dependency(fmt fmt)
kesra_dependency(desktop sdl2 SDL2_mixer)
kesra_dependency(drawing cairo pixman-1 pangocairo fontconfig)
kesra_dependency(codecs zlib liblzma libpng libjpeg libcrypto pugixml)
kesra_dependency(io libcurl sqlite3)
kesra_dependency(httplib cpp-httplib)
kesra_dependency(rsvg librsvg-2.0)
kesra_dependency(benchmark benchmark)
