# What `cmake --install` puts where: the program in bin, its data and help files in the data
# directory (cmake/ZonalumeDirs.cmake), the licence with the documentation.
install(TARGETS zonalume RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/ZONALUME.HLP ${PROJECT_SOURCE_DIR}/data/WINHELP.HLP
              ${PROJECT_SOURCE_DIR}/data/zonalume.dat ${PROJECT_SOURCE_DIR}/data/zonalume.ini
        DESTINATION ${ZL_INSTALL_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
