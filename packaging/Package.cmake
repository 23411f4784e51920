# The Debian package: `cpack -G DEB` in the build folder, after a build.
set(DV_PACKAGE_MAINTAINER "Dorvanto developers <dorvanto@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dorvanto)
set(CPACK_PACKAGE_VENDOR "Dorvanto developers")
set(CPACK_PACKAGE_CONTACT ${DV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "block dominoes against three computer players")
# Lines under 80 characters, as Debian's tools expect of a description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Dorvanto is the four-seat block game with the 28 double-six tiles: you"
       "play against three rule-based computer players, each seat keeping its"
       "own score, and the first to reach four points wins the match. Tiles are"
       "dragged onto either end of the line; the players' names, the speed of"
       "the animations, the tile backs and the sounds can be chosen."
       "The game is in Brazilian Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The help opens through the desktop's URL handling: the compiled file in a
# viewer for it, else its HTML copy in the browser. The sounds need a sound
# server speaking the PulseAudio protocol; without one the game is silent. On a
# Wayland desktop the game runs natively with Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, pipewire-pulse | pulseaudio, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xchm | kchmviewer")
# The libraries the program links come from dpkg-shlibdeps; where it is
# missing, they are named by hand.
find_program(DV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DV_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6 (>= 6.4), libpulse0, libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libstdc++6, libc6")
endif()

set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
