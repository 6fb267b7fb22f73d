# The layers, said in words in cmake/layers.txt (which folder may include what) and checked by
# tools/layer_check: the build of every library and program checks the files it compiles, and
# the project headers they include, before it compiles them; the test layer_rules checks the
# whole tree. A forbidden include fails with the rule it breaks:
#   platform/model/windows.cpp includes core/clock_state.h: platform/model may include only ...
#
# Sources include headers by their path from the source root ("platform/api/win_api.h"), so the
# source root is every target's include directory; the rules, not the include path, keep each
# layer to what it may see.
set(ZL_LAYER_RULES ${PROJECT_SOURCE_DIR}/cmake/layers.txt)

# Makes the build of `target` check its sources first. Generated sources (the globe icon) are
# left out: the headers they include are included by the target's own sources too.
function(zl_check_target_layers target)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(files "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} NORMALIZE in_tree)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} NORMALIZE in_build)
    if(in_tree AND NOT in_build)
      list(APPEND files ${source})
    endif()
  endforeach()
  if(NOT files)
    return()
  endif()
  set(stamp ${PROJECT_BINARY_DIR}/layers/${target}.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND layer_check ${ZL_LAYER_RULES} ${PROJECT_SOURCE_DIR} --stamp ${stamp}
            --depfile ${stamp}.d ${files}
    DEPENDS layer_check ${ZL_LAYER_RULES} ${files}
    DEPFILE ${stamp}.d
    COMMENT "Checking the includes of ${target} against cmake/layers.txt"
    VERBATIM)
  add_custom_target(${target}_layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layers)
endfunction()

# Every library and program of `dir` and of the directories under it.
function(zl_targets_of dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zl_targets_of(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called at the end of the top-level CMakeLists.txt, when every target exists.
function(zl_check_layers)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/layers)
  zl_targets_of(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT target STREQUAL "layer_check" AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      zl_check_target_layers(${target})
    endif()
  endforeach()
endfunction()
