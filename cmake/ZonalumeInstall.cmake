# What `cmake --install` puts where: the program and its launcher in bin, its data and help files in the data
# directory (cmake/ZonalumeDirs.cmake), the licence as the documentation's copyright file.
install(TARGETS zonalume zonalume-launch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/ZONALUME.HLP ${PROJECT_SOURCE_DIR}/data/WINHELP.HLP
              ${PROJECT_SOURCE_DIR}/data/zonalume.dat ${PROJECT_SOURCE_DIR}/data/zonalume.ini
        DESTINATION ${ZL_INSTALL_DATA_DIR})
# The licence is the package's copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
