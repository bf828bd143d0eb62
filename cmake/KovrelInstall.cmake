# What a host gets from `cmake --install`: the libraries, their public headers, a CMake package
# and pkg-config files.
#
#   lib/libkovrel.so.0, lib/libkovrelprotocol.so.0 and the platform stand-ins (lib/lib<Name>.so.0)
#   lib/kovrel/kovrel-picture-decoder   the process that decodes the skin pictures
#   include/Kovrel/...          the library's public headers, in the layout of src/, and the
#                               generated Kovrel/Version.h
#   include/<Stand-in>/...      the stand-ins' headers (Fundra/, corvane/, QuorixGUIToolkit/, ...)
#   lib/cmake/Kovrel/           find_package(Kovrel [COMPONENTS ...]): Kovrel::kovrel,
#                               Kovrel::protocol and one Kovrel::<Stand-in> per stand-in
#   lib/pkgconfig/kovrel.pc, kovrel-protocol.pc
#
# A host's include path holds only <prefix>/include: the library's headers include each other as
# <Kovrel/...> (or relative to themselves), so no header of the host can stand in for one of them.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KOVREL_PLATFORM_TARGETS
  Fundra corvane vastrel QuorixGUIToolkit tovik relnet KLT Lumstore Palcot VuvoNetSDK
  PeloraOpenSDKComm Abilex Windows)

# Installed libraries find the ones beside them. Every shared object carries a versioned SONAME,
# so a host binds to an ABI generation, not to whatever file is called lib<Name>.so.
set_target_properties(kovrel kovrel_jsonstruct ${KOVREL_PLATFORM_TARGETS} PROPERTIES
  INSTALL_RPATH "$ORIGIN")
set_target_properties(${KOVREL_PLATFORM_TARGETS} PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR})

install(TARGETS kovrel kovrel_jsonstruct ${KOVREL_PLATFORM_TARGETS}
  EXPORT KovrelTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The picture decoder process, beside the library where it looks for it: <libdir>/kovrel/.
set_target_properties(kovrel-picture-decoder PROPERTIES INSTALL_RPATH "$ORIGIN/..")
install(TARGETS kovrel-picture-decoder RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR}/kovrel)

# Headers of the library's own implementation, not for hosts: most of what they declare is not
# exported, so a host that called it would not link, and what is exported serves the library's own
# tests. They stay in the source tree.
set(KOVREL_INTERNAL_HEADERS
  DBOperation/DBFile.h
  DBOperation/DBFileParts.h
  DBOperation/DBImplParts.h
  DeviceModel/DevicePixmaps.h
  ErrorInfo/ErrorInfoSources.h
  ErrorInfo/ErrorTables.h
  ErrorInfo/ErrorText.h
  ErrorInfo/MessageTable.h
  Files/OutsideFile.h
  Files/OutsideXml.h
  JSONStruct/EcmaScriptRegex.h
  JSONStruct/JsonEscape.h
  JSONStruct/LogTextParts.h
  JSONStruct/LogTextScanner.h
  JSONStruct/LogTextWork.h
  LiveList/LiveList.h
  LogicModel/LogicModelUtil.h
  Managers/ExitStop.h
  Managers/OutsideDocument.h
  Managers/PermissionTables.h
  Managers/PictureDecoderClient.h
  Managers/PictureProtocol.h
  Managers/SkinImage.h
  Managers/SkinPictureCache.h
  Managers/SkinPictureJudgement.h
  RemoteConfig/RemoteConfigMgr.h)
set(exclude)
foreach(header IN LISTS KOVREL_INTERNAL_HEADERS)
  list(APPEND exclude PATTERN ${header} EXCLUDE)
endforeach()
# A folder that holds no public header is not installed either: an empty folder under
# include/Kovrel/ promises a host headers it does not get.
file(GLOB_RECURSE KOVREL_SOURCE_HEADERS RELATIVE ${PROJECT_SOURCE_DIR}/src
  ${PROJECT_SOURCE_DIR}/src/*.h)
set(public_folders)
foreach(header IN LISTS KOVREL_SOURCE_HEADERS)
  if(NOT header IN_LIST KOVREL_INTERNAL_HEADERS)
    get_filename_component(folder ${header} DIRECTORY)
    while(folder)
      list(APPEND public_folders ${folder})
      get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
  endif()
endforeach()
file(GLOB_RECURSE source_folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src
  ${PROJECT_SOURCE_DIR}/src/*)
foreach(folder IN LISTS source_folders)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder} AND NOT folder IN_LIST public_folders)
    # The folders' names are plain words: none holds a character that REGEX would read.
    list(APPEND exclude REGEX "/src/${folder}$" EXCLUDE)
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Kovrel
  FILES_MATCHING PATTERN "*.h" ${exclude})
install(FILES ${KOVREL_GENERATED_INCLUDE_ROOT}/Kovrel/Version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Kovrel)
foreach(platform IN LISTS KOVREL_PLATFORM_TARGETS)
  # The logger's header hands out log4cxx types, and SQLCipher's table is on SQLCipher's header:
  # only the package's own sources log or call SQLite.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/${platform}/include/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    PATTERN Fundra/Log.h EXCLUDE
    PATTERN Lumstore/SQLCipher.h EXCLUDE)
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
