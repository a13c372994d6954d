# The installed game (`make install`) and its Debian package (`make package`): the program, its
# desktop entry, icons, AppStream metadata and manual page, and the package's copyright and
# changelog. The package depends on exactly the libraries the program links, at the versions
# dpkg-shlibdeps reads from them.
include(GNUInstallDirs)
set(QV_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(QV_APP_ID org.quendravox.Quendravox)

# The manual page and the changelog are shipped gzip-compressed as Debian wants them: at the
# highest compression and without the time stamp gzip would otherwise keep inside.
find_program(QV_GZIP gzip REQUIRED)
set(QV_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
set(QV_COMPRESSED)
foreach(source docs/man/quendravox.6 packaging/debian/changelog)
  get_filename_component(name ${source} NAME)
  set(copy ${QV_COMPRESSED_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${source} ${copy}
    COMMAND ${QV_GZIP} -9nf ${copy}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND QV_COMPRESSED ${copy}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${QV_COMPRESSED})

install(TARGETS quendravox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QV_PACKAGING_DIR}/${QV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QV_PACKAGING_DIR}/${QV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES data/icons/quendravox-${size}.png RENAME quendravox.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QV_COMPRESSED_DIR}/quendravox.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${QV_PACKAGING_DIR}/debian/copyright ${QV_COMPRESSED_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendravox)
set(CPACK_PACKAGE_VENDOR "Quendravox developers")
set(CPACK_PACKAGE_CONTACT "Quendravox developers <developers@quendravox.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling beat-'em-up with a fighting robot")
# The long description as dpkg shows it, in lines of less than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
You steer a fighting robot up out of its drillpod and through six connected
rooms, punching, throwing and blasting robotic enemies that fight as a squad,
until you face a boss that only an exact rhythm of blows can hurt.
.
The pixel art is scaled by whole steps, in a window or fullscreen; every key
can be moved, gamepads play as the keyboard does, and the game can play
itself as a demo.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quendravox.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian_games_dir.cmake)
include(CPack)
