# Debian packages of the install components, made by CPack (scripts/package):
#   libnettest-dialog1    runtime: the component and the class-library layer
#   libnettest-dialog-dev headers, static libraries, CMake package, pkg-config files
#   nettest-host          the sample host, its strings module and scenarios
#   nettest-qt-driver     the Qt display driver
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nettest-dialog)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Network test dialog developers")
set(CPACK_PACKAGE_CONTACT "Network test dialog developers <nettest-dialog@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Network test dialog component for controller network hosts")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# Dependencies on system libraries come from the binaries themselves (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own libraries: found in the build, their package named by the component dependencies below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${PROJECT_BINARY_DIR}/bin")
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_COMPONENTS_ALL runtime dev)
if(TARGET nettest-host)
  list(APPEND CPACK_COMPONENTS_ALL host)
endif()
if(TARGET platform_qt)
  list(APPEND CPACK_COMPONENTS_ALL qt)
endif()
# Where the packages' files are staged: CPack's own folder, not the project's.
# The packages carry no debug information (the ABI guard reads the build tree's files).
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libnettest-dialog${NETTEST_SOVERSION})
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libnettest-dialog-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_HOST_PACKAGE_NAME nettest-host)
set(CPACK_DEBIAN_HOST_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_QT_PACKAGE_NAME nettest-qt-driver)
set(CPACK_DEBIAN_QT_PACKAGE_SECTION libdevel)
# The -dev package's CMake package and pkg-config files need the llvm-rc that add_resources runs.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "llvm")
# The Qt driver is a static library for now: a host that links it needs Qt's development files.
set(CPACK_DEBIAN_QT_PACKAGE_DEPENDS "qt6-base-dev")

include(CPack)
cpack_add_component(runtime DISPLAY_NAME "Runtime libraries")
cpack_add_component(dev DISPLAY_NAME "Development files" DEPENDS runtime)
cpack_add_component(host DISPLAY_NAME "Sample host" DEPENDS runtime)
cpack_add_component(qt DISPLAY_NAME "Qt display driver" DEPENDS dev)
