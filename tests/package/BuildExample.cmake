# Builds examples/ in WORK_DIR against the package installed from BINARY_DIR (ROUTE install),
# against the package of a build of SOURCE_DIR with BUILD_SHARED_LIBS (ROUTE shared), or against
# SOURCE_DIR added as a subdirectory (ROUTE subdirectory), then runs it. An installed package
# holds the programs too, the shared one the widget as a shared library, and neither the
# widget's internal headers.
file(REMOVE_RECURSE ${WORK_DIR})
set(configure -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/build -G ${GENERATOR}
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
set(prefix ${WORK_DIR}/prefix)
if(ROUTE STREQUAL "shared")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/tree -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DBUILD_SHARED_LIBS=ON -DTINTRAIL_TESTS=OFF
    -DTINTRAIL_BENCHMARKS=OFF COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/tree --parallel 4
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  set(BINARY_DIR ${WORK_DIR}/tree)
endif()
if(ROUTE STREQUAL "subdirectory")
  list(APPEND configure -DORVO_TINTRAIL_SOURCE_DIR=${SOURCE_DIR})
else()
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${prefix}
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  list(APPEND configure -DCMAKE_PREFIX_PATH=${prefix})
  set(expected ${prefix}/${BINDIR}/tintrail ${prefix}/${BINDIR}/tintrail_designer)
  if(ROUTE STREQUAL "shared")
    list(APPEND expected ${prefix}/${LIBDIR}/libOrvoTintrailWidget.so)
  endif()
  foreach(file ${expected})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
  # The widget's host and the in-tree programs' access to it stay out of the package.
  file(GLOB_RECURSE internal ${prefix}/include/*/SliderAccess.h ${prefix}/include/*/SliderHost.h)
  if(internal)
    message(FATAL_ERROR "installed, though internal: ${internal}")
  endif()
  # The installed designer starts from the prefix alone: it finds the widget's library there.
  execute_process(COMMAND ${prefix}/${BINDIR}/tintrail_designer
    --save-sample ${WORK_DIR}/sample.frm COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${configure} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel 4
  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${WORK_DIR}/build/two_sliders --demo COMMAND_ERROR_IS_FATAL ANY)
