# What a host gets from `cmake --install`: the libraries, their headers, a CMake package and
# pkg-config files.
#
#   lib/libkovrel.so, lib/libkovrelprotocol.so and the platform stand-ins (lib/lib<Name>.so)
#   include/Kovrel/...          the library's headers, in the layout of src/
#   include/<Stand-in>/...      the stand-ins' headers (Fundra/, corvane/, QuorixGUIToolkit/, ...)
#   lib/cmake/Kovrel/           find_package(Kovrel): Kovrel::kovrel, Kovrel::protocol and one
#                               Kovrel::<Stand-in> per stand-in
#   lib/pkgconfig/kovrel.pc, kovrel-protocol.pc
#
# A host includes the library's headers as <Kovrel/...>. The library's own headers include each
# other relative to their root ("DeviceModel/ItemDataRole.h"), so that root is on the path too.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KOVREL_PLATFORM_TARGETS
  Fundra corvane vastrel QuorixGUIToolkit tovik relnet KLT Lumstore Palcot VuvoNetSDK
  PeloraOpenSDKComm Abilex Windows)

# Installed libraries find the ones beside them.
set_target_properties(kovrel kovrel_jsonstruct ${KOVREL_PLATFORM_TARGETS} PROPERTIES
  INSTALL_RPATH "$ORIGIN")

install(TARGETS kovrel kovrel_jsonstruct ${KOVREL_PLATFORM_TARGETS}
  EXPORT KovrelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${CMAKE_INSTALL_INCLUDEDIR}/Kovrel)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Kovrel
  FILES_MATCHING PATTERN "*.h")
foreach(platform IN LISTS KOVREL_PLATFORM_TARGETS)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/${platform}/include/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endforeach()

set(KOVREL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kovrel)
install(EXPORT KovrelTargets NAMESPACE Kovrel:: DESTINATION ${KOVREL_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KovrelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KovrelConfig.cmake
  INSTALL_DESTINATION ${KOVREL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KovrelConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KovrelConfig.cmake ${PROJECT_BINARY_DIR}/KovrelConfigVersion.cmake
  DESTINATION ${KOVREL_CMAKE_DIR})

foreach(pc IN ITEMS kovrel kovrel-protocol)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

# Everything the package holds, for scripts that build only what they install.
add_custom_target(kovrel_package DEPENDS kovrel kovrel_jsonstruct ${KOVREL_PLATFORM_TARGETS})
