# Run by CPack on the files it is about to pack: Debian keeps the programs of games in
# /usr/games, while `make install` keeps PREFIX/bin, where a player's PATH finds it.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/quendravox ${root}/games/quendravox)
file(GLOB left ${root}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${root}/bin)
endif()
