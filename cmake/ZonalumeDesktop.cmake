# The desktop files: the launcher's menu entry, the AppStream metainfo, the icon in the hicolor
# theme (desktop/zonalume.svg, and the PNGs the build renders from it and from the small sizes'
# own drawings) and the manual pages.
set(ZL_APP_ID "io.github.zonalume.zonalume")
set(ZL_DESKTOP_DIR "${PROJECT_SOURCE_DIR}/desktop")
set(ZL_DESKTOP_BUILD "${PROJECT_BINARY_DIR}/desktop")
# The icon's PNG files, rendered by cmake/ZonalumeIcons.cmake, at each size the theme lists.
foreach(size ${ZL_ICON_SIZES})
  install(FILES ${ZL_ICON_PNG_${size}}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ZL_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The menu entry and the metainfo with every catalogue's translations merged in (msgfmt, from
# po/): Name, GenericName, Comment and Keywords, and the metainfo's texts, per language.
set(ZL_PO_FILES "")
foreach(language ${ZL_LANGUAGES})
  list(APPEND ZL_PO_FILES ${PROJECT_SOURCE_DIR}/po/${language}.po)
endforeach()
set(ZL_MERGED "")
foreach(kind desktop xml)
  set(name ${ZL_APP_ID}.desktop)
  if(kind STREQUAL "xml")
    set(name ${ZL_APP_ID}.metainfo.xml)
  endif()
  add_custom_command(
    OUTPUT ${ZL_DESKTOP_BUILD}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZL_DESKTOP_BUILD}
    COMMAND ${ZL_MSGFMT} --${kind} --template=${ZL_DESKTOP_DIR}/${name}
            -d ${PROJECT_SOURCE_DIR}/po --output-file=${ZL_DESKTOP_BUILD}/${name}
    DEPENDS ${ZL_DESKTOP_DIR}/${name} ${ZL_PO_FILES} ${PROJECT_SOURCE_DIR}/po/LINGUAS
    COMMENT "Translating ${name}"
    VERBATIM)
  list(APPEND ZL_MERGED ${ZL_DESKTOP_BUILD}/${name})
endforeach()
add_custom_target(desktop_entry ALL DEPENDS ${ZL_MERGED})
install(FILES ${ZL_DESKTOP_BUILD}/${ZL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZL_DESKTOP_BUILD}/${ZL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Manual pages, the changelog and the README are installed compressed, as Debian wants them.
find_program(ZL_GZIP gzip REQUIRED)
set(ZL_COMPRESSED "")
foreach(source ${ZL_DESKTOP_DIR}/zonalume.1 ${ZL_DESKTOP_DIR}/zonalume-launch.1
               ${PROJECT_SOURCE_DIR}/debian/changelog ${PROJECT_SOURCE_DIR}/README.md)
  get_filename_component(name ${source} NAME)
  set(plain "${ZL_DESKTOP_BUILD}/${name}")
  add_custom_command(
    OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${ZL_GZIP} -9nf ${plain}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND ZL_COMPRESSED ${plain}.gz)
endforeach()
add_custom_target(desktop_docs ALL DEPENDS ${ZL_COMPRESSED})
install(FILES ${ZL_DESKTOP_BUILD}/zonalume.1.gz ${ZL_DESKTOP_BUILD}/zonalume-launch.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZL_DESKTOP_BUILD}/changelog.gz ${ZL_DESKTOP_BUILD}/README.md.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
