# The Debian package (`make package`, or `cpack` in a build configured for /usr): everything
# `cmake --install` puts in place, with its dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zonalume")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Zonalume developers")
set(CPACK_PACKAGE_CONTACT "The Zonalume developers <zonalume@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small world clock for one place at a time")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/zonalume/zonalume")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description (CPack puts the summary above it as the synopsis).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zonalume shows the time at one place of the world, to the second, in a narrow
window whose title names the place. The places come from the user's own list,
and the daylight hour follows the user's own time zone. The menu launcher
gives each user a directory with their own list and first place; several
clocks can run side by side.")

include(CPack)
