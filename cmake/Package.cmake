# What the installed package offers beside the targets' own install rules: the CMake package
# (NetTest:: imported targets, a version file, the resource tooling), a pkg-config file for each
# library a host links, and the Debian packages (scripts/package).
include(CMakePackageConfigHelpers)

set(NETTEST_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/NetTestDialog")

install(EXPORT NetTestTargets NAMESPACE NetTest:: DESTINATION ${NETTEST_CMAKE_DIR} COMPONENT dev)
if(TARGET platform_qt)
  install(EXPORT NetTestQtTargets NAMESPACE NetTest:: DESTINATION ${NETTEST_CMAKE_DIR} COMPONENT qt)
endif()

configure_package_config_file(cmake/NetTestDialogConfig.cmake.in
  "${PROJECT_BINARY_DIR}/package/NetTestDialogConfig.cmake" INSTALL_DESTINATION ${NETTEST_CMAKE_DIR})
# 1.x hosts run with any later 1.y: the major version is the SONAME's.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/package/NetTestDialogConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/package/NetTestDialogConfig.cmake"
  "${PROJECT_BINARY_DIR}/package/NetTestDialogConfigVersion.cmake"
  cmake/Resources.cmake cmake/EmbedResources.cmake
  DESTINATION ${NETTEST_CMAKE_DIR} COMPONENT dev)

# pkg-config: one file per library, each naming what it needs, so that
#   c++ host.cpp $(pkg-config --cflags --libs nettest-dialog nettest-testkit)
# builds a host without CMake.
file(RELATIVE_PATH PC_TO_PREFIX "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "/$" "" PC_TO_PREFIX "${PC_TO_PREFIX}")
function(nettest_pkg_config name description libs requires)
  set(PC_NAME ${name})
  set(PC_DESCRIPTION "${description}")
  set(PC_LIBS "${libs}")
  set(PC_REQUIRES "${requires}")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/nettest.pc.in" "${PROJECT_BINARY_DIR}/package/${name}.pc" @ONLY)
  if(name STREQUAL "nettest-qt")
    set(component qt)
  else()
    set(component dev)
  endif()
  install(FILES "${PROJECT_BINARY_DIR}/package/${name}.pc" DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT ${component})
endfunction()
nettest_pkg_config(nettest-platform "The class-library layer" "-lnettest-platform" "")
nettest_pkg_config(nettest-dialog "The Network test dialog component"
  "-l:TravikNetTestDialog.so.${NETTEST_SOVERSION}" "nettest-platform")
nettest_pkg_config(nettest-panel "The indicator panel control" "-lnettest-panel" "nettest-platform")
nettest_pkg_config(nettest-headless "The headless display driver" "-lnettest-headless" "nettest-platform")
nettest_pkg_config(nettest-testkit "The test kit: virtual clock and scripted operator"
  "-lnettest-testkit" "nettest-headless nettest-platform")
if(TARGET platform_qt)
  nettest_pkg_config(nettest-qt "The Qt display driver" "-lnettest-qt" "nettest-platform Qt6Widgets")
endif()

include(DebianPackages)
