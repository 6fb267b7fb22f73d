# The icon as PNG files, rendered once from its drawings by rsvg-convert (Debian: librsvg2-bin)
# for both that use them: the hicolor theme's icons (cmake/ZonalumeDesktop.cmake) and the window
# icon compiled into the program (resources/CMakeLists.txt).
find_program(ZL_RSVG_CONVERT rsvg-convert)
if(NOT ZL_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing (Debian: librsvg2-bin); it renders the icons")
endif()
set(ZL_ICON_SVG "${PROJECT_SOURCE_DIR}/desktop/zonalume.svg")

# zl_render_icons(TARGET SIZE...): renders the icon at each SIZE into
# ${PROJECT_BINARY_DIR}/icons/SIZExSIZE/zonalume.png, under the target TARGET (built by default),
# and sets ZL_ICON_PNG_<SIZE> to each file's path. A size with a drawing of its own in whole
# pixels (desktop/zonalume-SIZE.svg) is rendered from it, the others from the scalable drawing.
# A target that uses the files depends on TARGET and on the files.
function(zl_render_icons target)
  set(pngs "")
  foreach(size ${ARGN})
    set(dir "${PROJECT_BINARY_DIR}/icons/${size}x${size}")
    set(png "${dir}/zonalume.png")
    set(svg "${PROJECT_SOURCE_DIR}/desktop/zonalume-${size}.svg")
    if(NOT EXISTS ${svg})
      set(svg ${ZL_ICON_SVG})
    endif()
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${ZL_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    list(APPEND pngs ${png})
    set(ZL_ICON_PNG_${size} ${png} PARENT_SCOPE)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${pngs})
endfunction()

# The theme's sizes; the window icon takes 16, 32 and 48 of them.
set(ZL_ICON_SIZES 16 24 32 48 64 128 256)
zl_render_icons(zl_icons ${ZL_ICON_SIZES})
