# Installation: the program and the tool in bin/, the data folders generated
# afresh into share/pawnkin/ (the build tree's own folders hold whatever the
# tests and test runs wrote there), the desktop entry and the icon. The
# program finds share/pawnkin beside its bin/ folder; as that folder is not
# the user's to write, the first start copies it to ~/.local/share/pawnkin.
include(GNUInstallDirs)

install(TARGETS pawnkin pawnkin-tool pawnkin-tool-gui RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(CODE "
  set(dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/pawnkin\")
  file(REMOVE_RECURSE \"\${dest}\")
  execute_process(
    COMMAND \${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            \"$<TARGET_FILE:pawnkin-mkdata>\" \"${CMAKE_SOURCE_DIR}/data\" \"\${dest}\"
    RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR \"pawnkin-mkdata failed (\${rc})\")
  endif()
  # The icon goes to the icon theme, not the data folder.
  file(REMOVE \"\${dest}/pawnkin.png\")
  execute_process(COMMAND chmod -R u=rwX,go=rX \"\${dest}\")
")
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/pawnkin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/pawnkin.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The Debian package: cpack -G DEB in the build folder (scripts/make-deb.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pawnkin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pawnkin developers <pawnkin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess for children, with lessons in Chinese")
set(CPACK_PACKAGE_DESCRIPTION
    "Pawnkin teaches chess to children: a board that checks every move, a course\n tree of lessons, game records with variations and comments, PGN import and\n export, and spoken hints (Chinese user interface).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries the programs link: the Chinese font the program sets,
# the voices' data, the MP3 decoder for the music and Qt's own Chinese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wqy-microhei, espeak-ng-data, gstreamer1.0-plugins-good, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The About box shows the package's version.
target_compile_definitions(pawnkin_app PRIVATE PAWNKIN_VERSION_TEXT="${PROJECT_VERSION}")
