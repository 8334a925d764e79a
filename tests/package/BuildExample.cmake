# Builds examples/ in WORK_DIR against the package installed from BINARY_DIR (ROUTE install)
# or against SOURCE_DIR added as a subdirectory (ROUTE subdirectory), then runs it.
file(REMOVE_RECURSE ${WORK_DIR})
set(configure -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/build -G ${GENERATOR}
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
if(ROUTE STREQUAL "install")
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${WORK_DIR}/prefix
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  list(APPEND configure -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
else()
  list(APPEND configure -DORVO_TINTRAIL_SOURCE_DIR=${SOURCE_DIR})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${configure} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel 4
  COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND ${WORK_DIR}/build/two_sliders --demo COMMAND_ERROR_IS_FATAL ANY)
