# Where the build puts what it makes. Products (the libraries, nettest-host and the modules it
# loads) land together in bin/, so that a program finds its modules beside itself; test programs
# and their fixture modules land in tests/bin/ (tests/CMakeLists.txt), benchmarks in bench/bin/.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Shared libraries carry the project's version in their file name and its major version in their
# SONAME: a host linked against 1.x runs with any later 1.y.
set(NETTEST_SOVERSION ${PROJECT_VERSION_MAJOR})

# Installed programs and libraries find the project's libraries by a path relative to themselves,
# so that an installed tree works wherever it is unpacked.
file(RELATIVE_PATH nettest_bin_to_lib "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
set(CMAKE_INSTALL_RPATH "$ORIGIN/${nettest_bin_to_lib}" "$ORIGIN")

# Where nettest-host finds the modules it loads, once installed, relative to its own folder.
set(NETTEST_HOST_MODULE_DIR "${CMAKE_INSTALL_LIBDIR}/nettest-host")
file(RELATIVE_PATH nettest_bin_to_host_modules "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_PREFIX}/${NETTEST_HOST_MODULE_DIR}")

# set_nettest_library(<target> <exported name> <output name>): the library's file name, version
# and the name under which the installed package offers it (NetTest::<exported name>).
function(set_nettest_library target export_name output_name)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name} OUTPUT_NAME ${output_name})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${NETTEST_SOVERSION})
  endif()
  add_library(NetTest::${export_name} ALIAS ${target})
endfunction()

# The installed headers live in a folder of their own, so that <platform/...> and <panel/...>
# do not land among the system's headers.
set(NETTEST_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/nettest-dialog")

# install_nettest_static(<target> <component>): a static library that hosts link, with its headers
# (the folder include/ beside the calling CMakeLists.txt).
function(install_nettest_static target component)
  install(TARGETS ${target} EXPORT NetTestTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${component})
  install(DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/include/" DESTINATION ${NETTEST_INSTALL_INCLUDEDIR}
    COMPONENT ${component})
endfunction()
