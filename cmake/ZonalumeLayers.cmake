# Each library sees the headers of its own layer and of the libraries it links, nothing else.
#
# Sources include headers by their path from the source root ("platform/api/win_api.h"), so a
# plain include path of the source root would let any layer include any header. Instead every
# target gets its own include roots in the build tree, one for what it keeps to itself and one
# for what it exposes to the targets that link it. A root holds symbolic links to the source
# folders or single headers at their relative paths: "platform/api" in a root finds the real
# headers, and a header the target does not list is simply not there ("No such file").
#
#   zl_layer_headers(<target> <PRIVATE|PUBLIC|INTERFACE> <path from the source root>...)
#
# Call it once per target and scope: the root is rebuilt from the list at every configure, so
# a path taken off the list is gone from the build tree too.
function(zl_layer_headers target scope)
  string(TOLOWER ${scope} kind)
  set(root ${PROJECT_BINARY_DIR}/layer-include/${target}/${kind})
  file(REMOVE_RECURSE ${root})  # removes the links, not what they point to
  foreach(path IN LISTS ARGN)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "zl_layer_headers(${target}): ${path} is not in the source tree")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
