# add_resources(<target> <script.rc> [INCLUDE_DIRS dir...] [DEPENDS file...])
#
# Compiles a resource script with llvm-rc into the standard binary .res format and embeds the
# bytes into <target>, which then exports them as PlatformModuleResources (see
# platform/include/platform/module.h). One script per module. The script sees the same headers as
# the target's C++ (its include directories, those of the libraries it links included), so it may
# include <platform/styles.h> for the style bits and, in a target linking NetTest::dialog,
# <nettest/resource.h> and <nettest/string_ids.h>; headers beside the script are rebuilt on change.
#
# This file comes with the installed package too: everything it needs it finds from its own
# folder or from the NetTest::platform target, never from variables of the scope that included it,
# so that it works from any project, including one that adds this project as a subdirectory.

find_program(LLVM_RC_EXECUTABLE NAMES llvm-rc llvm-rc-14 REQUIRED)

# compile_resource_script(<script.rc> <out.res> [TARGET target] [INCLUDE_DIRS dir...] [DEPENDS file...])
#
# The one place that runs llvm-rc. llvm-rc also takes options spelled with a slash, so an
# absolute path such as /check/... would be read as the option /C; "--" ends the options.
function(compile_resource_script script res_file)
  cmake_parse_arguments(ARG "" "TARGET" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  if(NOT TARGET NetTest::platform)
    message(FATAL_ERROR "compile_resource_script: NetTest::platform is not defined (find_package(NetTestDialog) first)")
  endif()
  get_filename_component(script_path "${script}" ABSOLUTE)
  get_filename_component(script_dir "${script_path}" DIRECTORY)
  get_filename_component(out_dir "${res_file}" DIRECTORY)
  set(platform_dirs "$<TARGET_PROPERTY:NetTest::platform,INTERFACE_INCLUDE_DIRECTORIES>")
  set(include_flags -I "${script_dir}" "-I$<JOIN:${platform_dirs},$<SEMICOLON>-I>")
  if(ARG_TARGET)
    set(target_dirs "$<TARGET_PROPERTY:${ARG_TARGET},INCLUDE_DIRECTORIES>")
    list(APPEND include_flags "$<$<BOOL:${target_dirs}>:-I$<JOIN:${target_dirs},$<SEMICOLON>-I>>")
  endif()
  foreach(dir IN LISTS ARG_INCLUDE_DIRS)
    list(APPEND include_flags -I "${dir}")
  endforeach()
  file(GLOB neighbour_headers "${script_dir}/*.h")
  get_filename_component(script_file "${script_path}" NAME)
  add_custom_command(
    OUTPUT "${res_file}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
    COMMAND "${LLVM_RC_EXECUTABLE}" -c 65001 ${include_flags} -fo "${res_file}" -- "${script_path}"
    DEPENDS "${script_path}" ${neighbour_headers} "${platform_dirs}/platform/styles.h" ${ARG_DEPENDS}
    COMMENT "Compiling resources ${script_file}"
    COMMAND_EXPAND_LISTS
    VERBATIM)
endfunction()

function(add_resources target script)
  cmake_parse_arguments(ARG "" "" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  set(embed_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedResources.cmake")
  get_filename_component(script_path "${script}" ABSOLUTE)
  get_filename_component(script_name "${script_path}" NAME_WE)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
  set(res_file "${out_dir}/${script_name}.res")
  set(cpp_file "${out_dir}/${script_name}_res.cpp")

  compile_resource_script("${script_path}" "${res_file}" TARGET ${target}
    INCLUDE_DIRS ${ARG_INCLUDE_DIRS} DEPENDS ${ARG_DEPENDS})
  add_custom_command(
    OUTPUT "${cpp_file}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${res_file} -DOUTPUT=${cpp_file} -P "${embed_script}"
    DEPENDS "${res_file}" "${embed_script}"
    COMMENT "Embedding resources ${script_name}.res"
    VERBATIM)
  target_sources(${target} PRIVATE "${cpp_file}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    # The layer finds the executable's resources through its dynamic symbol table.
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  endif()
endfunction()
