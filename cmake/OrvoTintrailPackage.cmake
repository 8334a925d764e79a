# Installing the libraries as the CMake package OrvoTintrail.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Every static library of this project that the given targets link, directly or through one
# another, each once.
function(tintrail_core_closure out)
  set(seen)
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue target)
    if(NOT TARGET ${target} OR target IN_LIST seen)
      continue()
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(links)
      list(APPEND queue ${links})
    endif()
  endwhile()
  set(libraries)
  foreach(target ${seen})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND libraries ${target})
    endif()
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# Installs the targets and their export set, the headers of the folders that HEADER_TARGETS
# compile (under include/NAME, keeping the folders), the PUBLIC_HEADERS (in include/NAME), and
# NAMEConfig.cmake with its version file.
function(tintrail_install_package name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TARGETS;HEADER_TARGETS;PUBLIC_HEADERS")
  install(TARGETS ${arg_TARGETS} EXPORT ${name}Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  set(folders)
  foreach(target ${arg_HEADER_TARGETS})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      get_filename_component(dir ${source} DIRECTORY)
      list(APPEND folders ${dir})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(dir ${folders})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${dir})
    file(GLOB headers ${dir}/*.h)
    install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name}/${relative})
  endforeach()
  install(FILES ${arg_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name})

  set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  install(EXPORT ${name}Targets NAMESPACE ${name}:: DESTINATION ${config_dir})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/${name}Config.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake INSTALL_DESTINATION ${config_dir})
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake DESTINATION ${config_dir})
endfunction()
