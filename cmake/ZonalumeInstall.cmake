# What `cmake --install` puts where: the program and its launcher in bin, its help viewer in
# libexec/zonalume, its data and help files in the data directory (cmake/ZonalumeDirs.cmake), the licence as the documentation's copyright file.
# The Debian package (debian/) installs through this too: the copyright file and the changelog
# are debian/'s, so an install and the package hold the same files.
install(TARGETS zonalume zonalume-launch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The help viewer, which the program starts as a process of its own.
install(TARGETS zonalume-help RUNTIME DESTINATION ${ZL_INSTALL_HELPER_DIR})
# The text module, which the program loads when text in other scripts first appears.
install(TARGETS zonalume-text LIBRARY DESTINATION ${ZL_INSTALL_HELPER_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/ZONALUME.HLP ${PROJECT_SOURCE_DIR}/data/WINHELP.HLP
              ${PROJECT_SOURCE_DIR}/data/zonalume.dat ${PROJECT_SOURCE_DIR}/data/zonalume.ini
        DESTINATION ${ZL_INSTALL_DATA_DIR})
# The licence, in Debian's machine-readable form, is the package's copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
