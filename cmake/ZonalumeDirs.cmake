# Where the installed program finds its data. By default the data directory is kept relative
# to the program (bin/../share/zonalume), so `cmake --install --prefix`, DESTDIR and a moved
# tree all work; ZL_DATA_DIR, when set to an absolute path at configure time, fixes it instead.
include(GNUInstallDirs)

set(ZL_DATA_DIR "" CACHE PATH
    "Absolute data directory of the installed program (empty: relative to the program)")

if(ZL_DATA_DIR)
  if(NOT IS_ABSOLUTE "${ZL_DATA_DIR}")
    message(FATAL_ERROR "ZL_DATA_DIR must be an absolute path (got \"${ZL_DATA_DIR}\")")
  endif()
  set(ZL_INSTALL_DATA_DIR "${ZL_DATA_DIR}")
  # What the program is built with: an absolute directory.
  set(ZL_RUNTIME_DATA_DIR "${ZL_DATA_DIR}")
elseif(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  # An absolute bin or data directory cannot move with the prefix: use the full path.
  set(ZL_INSTALL_DATA_DIR "${CMAKE_INSTALL_FULL_DATADIR}/zonalume")
  set(ZL_RUNTIME_DATA_DIR "${ZL_INSTALL_DATA_DIR}")
else()
  set(ZL_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/zonalume")
  # What the program is built with: the data directory relative to its own directory.
  file(RELATIVE_PATH ZL_RUNTIME_DATA_DIR "/prefix/${CMAKE_INSTALL_BINDIR}"
       "/prefix/${ZL_INSTALL_DATA_DIR}")
endif()

# `out`: directory `to` as a program installed in directory `from` finds it, relative to its
# own directory; `full` when either is absolute, as such a directory cannot move with the prefix.
function(zl_runtime_dir out from to full)
  if(IS_ABSOLUTE "${from}" OR IS_ABSOLUTE "${to}")
    set(${out} "${full}" PARENT_SCOPE)
  else()
    file(RELATIVE_PATH relative "/prefix/${from}" "/prefix/${to}")
    set(${out} "${relative}" PARENT_SCOPE)
  endif()
endfunction()

# The helper programs (the help viewer): in their own directory under libexec, found relative to
# the program in the same way, or by their full path when a directory is absolute.
set(ZL_INSTALL_HELPER_DIR "${CMAKE_INSTALL_LIBEXECDIR}/zonalume")
zl_runtime_dir(ZL_RUNTIME_HELPER_DIR "${CMAKE_INSTALL_BINDIR}" "${ZL_INSTALL_HELPER_DIR}"
               "${CMAKE_INSTALL_FULL_LIBEXECDIR}/zonalume")

# The catalogues (po/): share/locale, found relative to the program as the data directory is,
# and by the help viewer relative to its own directory under libexec.
zl_runtime_dir(ZL_RUNTIME_LOCALE_DIR "${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_LOCALEDIR}"
               "${CMAKE_INSTALL_FULL_LOCALEDIR}")
zl_runtime_dir(ZL_HELPER_LOCALE_DIR "${ZL_INSTALL_HELPER_DIR}" "${CMAKE_INSTALL_LOCALEDIR}"
               "${CMAKE_INSTALL_FULL_LOCALEDIR}")
