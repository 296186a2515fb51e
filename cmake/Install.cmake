# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of it.
# Everything the installed program needs at run time is inside its executable (fonts, window
# icon); the files here are for the desktop and the reader.
include(GNUInstallDirs)

set(HV_INSTALL_PROGRAMS halvenrook halvenrook-mkdemo halvenrook-assets)
foreach(program IN LISTS HV_INSTALL_PROGRAMS)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES data/halvenrook.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 128 256)
  install(FILES data/icons/halvenrook-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME halvenrook.png)
endforeach()

set(HV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/halvenrook)
install(FILES README.md THIRD-PARTY.md DESTINATION ${HV_DOC_DIR})
# Debian's machine-readable copyright file: the licence of the program and of the fonts it carries.
install(FILES data/copyright DESTINATION ${HV_DOC_DIR})
# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# Packaging. The runtime dependencies come from dpkg-shlibdeps (package dpkg-dev), which
# reads the libraries the executables link; they are never listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvenrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Halvenrook")
set(CPACK_PACKAGE_CONTACT "Halvenrook developers <halvenrook@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "engine for the world of the isometric RPG Thalor Veltrane")
set(CPACK_PACKAGE_DESCRIPTION
    "Halvenrook runs the world of the isometric role-playing game Thalor Veltrane from the game's own installed data files. halvenrook-mkdemo writes a small demo world in the game's formats, so that the engine can be tried without the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Packaging an existing build must not rebuild it (the suite packages its own build).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
include(CPack)
