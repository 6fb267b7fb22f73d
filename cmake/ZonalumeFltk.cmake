# FLTK 1.3 or 1.4, whichever is installed, as the imported targets fltk and fltk_images (global:
# the driver, the tests, the benchmarks and the fuzzer link them), with FLTK_VERSION and
# FLTK_INCLUDE_DIRS set.
#
# FLTK 1.3 comes through its own CMake package (Debian keeps it in /usr/lib/fltk). FLTK 1.4's
# package is not used: Debian's names in its targets every include directory and library of
# FLTK's own build (Wayland, libdecor, D-Bus, Xinerama, JPEG, ...) without depending on their
# -dev packages, so a clean build stops at the first one missing, and trixie's (1.4.3) defines
# two of its targets twice, which stops CMake. The targets made here hold what the program uses:
# FLTK's headers with cairo's, which they include, and FLTK's shared libraries, which name the
# libraries they need themselves.
find_path(ZL_FLTK_HEADERS FL/Enumerations.H)
if(NOT ZL_FLTK_HEADERS)
  message(FATAL_ERROR "FLTK's headers are missing (Debian: libfltk1.4-dev or libfltk1.3-dev)")
endif()
file(STRINGS ${ZL_FLTK_HEADERS}/FL/Enumerations.H zl_fltk_lines
     REGEX "^#define FL_(MAJOR|MINOR|PATCH)_VERSION[ \t]+[0-9]+")
foreach(part MAJOR MINOR PATCH)
  string(REGEX REPLACE ".*#define FL_${part}_VERSION[ \t]+([0-9]+).*" "\\1" zl_fltk_${part}
                       "${zl_fltk_lines}")
endforeach()
set(zl_fltk_version ${zl_fltk_MAJOR}.${zl_fltk_MINOR}.${zl_fltk_PATCH})
if(NOT zl_fltk_version MATCHES "^1\\.[34]\\.[0-9]+$")
  message(FATAL_ERROR "FLTK ${zl_fltk_version} found in ${ZL_FLTK_HEADERS}: the driver builds "
                      "with FLTK 1.3 or 1.4")
endif()

if(zl_fltk_version VERSION_LESS 1.4)
  find_package(FLTK REQUIRED NO_MODULE HINTS /usr/lib/fltk GLOBAL)
else()
  find_library(ZL_FLTK_LIBRARY fltk)
  find_library(ZL_FLTK_IMAGES_LIBRARY fltk_images)
  if(NOT ZL_FLTK_LIBRARY OR NOT ZL_FLTK_IMAGES_LIBRARY)
    message(FATAL_ERROR "FLTK ${zl_fltk_version}'s libraries are missing (Debian: libfltk1.4-dev)")
  endif()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ZL_FLTK_CAIRO REQUIRED cairo)
  set(FLTK_VERSION ${zl_fltk_version})
  set(FLTK_INCLUDE_DIRS ${ZL_FLTK_HEADERS} ${ZL_FLTK_CAIRO_INCLUDE_DIRS})
  add_library(fltk SHARED IMPORTED GLOBAL)
  set_target_properties(fltk PROPERTIES IMPORTED_LOCATION ${ZL_FLTK_LIBRARY}
                                        INTERFACE_INCLUDE_DIRECTORIES "${FLTK_INCLUDE_DIRS}")
  add_library(fltk_images SHARED IMPORTED GLOBAL)
  set_target_properties(fltk_images PROPERTIES IMPORTED_LOCATION ${ZL_FLTK_IMAGES_LIBRARY}
                                               INTERFACE_LINK_LIBRARIES fltk)
endif()
