# The Windows program: one static quendravox.exe (SDL2, libpng, libvorbis, libogg and zlib built
# for Windows into QV_PORTS_PREFIX, the C and C++ runtimes linked in), a windowed program with
# the game's icon and version information, and the zip that hands it out.
enable_language(RC)

# Each library with everything it needs itself, as a static link wants.
foreach(lib SDL2 PNG VORBIS)
  set_target_properties(PkgConfig::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES "${${lib}_STATIC_LDFLAGS}")
endforeach()
target_link_libraries(qv_platform PRIVATE shell32 ole32 psapi)
target_link_options(quendravox PRIVATE -static -s)

set(QV_WINDOWS_DIR ${CMAKE_SOURCE_DIR}/packaging/windows)
string(REPLACE "." "," QV_VERSION_COMMAS "${PROJECT_VERSION}.0")
configure_file(${QV_WINDOWS_DIR}/quendravox.rc.in ${CMAKE_BINARY_DIR}/quendravox.rc @ONLY)
target_sources(quendravox PRIVATE ${CMAKE_BINARY_DIR}/quendravox.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/quendravox.rc PROPERTIES
  OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/data/icons/quendravox.ico)
target_include_directories(quendravox PRIVATE ${CMAKE_SOURCE_DIR}/data/icons)  # for windres

# quendravox-<version>-windows-x64.zip: a folder of that name with the program, how to play it
# and the licences of the libraries it holds.
set(QV_ZIP_NAME quendravox-${PROJECT_VERSION}-windows-x64)
set(QV_ZIP_STAGE ${CMAKE_BINARY_DIR}/zip/${QV_ZIP_NAME})
configure_file(${QV_WINDOWS_DIR}/README.txt.in ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${QV_ZIP_NAME}.zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quendravox> ${CMAKE_BINARY_DIR}/README.txt ${QV_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${QV_PORTS_PREFIX}/licences ${QV_ZIP_STAGE}/licences
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/${QV_ZIP_NAME}.zip
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip
          ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${QV_ZIP_NAME}.zip --format=zip ${QV_ZIP_NAME}
  DEPENDS quendravox ${CMAKE_BINARY_DIR}/README.txt
  COMMENT "Packing ${QV_ZIP_NAME}.zip")
add_custom_target(windows_zip ALL DEPENDS ${CMAKE_BINARY_DIR}/${QV_ZIP_NAME}.zip)
