# Configures rosipc as the top-level project with BUILD_SHARED_LIBS=OFF in a scratch
# directory: the configure must stop, saying that the libraries are shared only.
#
# Run with cmake -P and: ROSIPC_SOURCE_DIR, WORK_DIR, GENERATOR, CXX_COMPILER.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${ROSIPC_SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DBUILD_SHARED_LIBS=OFF
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "configuring with BUILD_SHARED_LIBS=OFF succeeded:\n${out}")
endif()
string(REGEX REPLACE "[ \n]+" " " err_text "${err}")
if(NOT err_text MATCHES "rosipc is built as shared libraries only")
    message(FATAL_ERROR "configuring with BUILD_SHARED_LIBS=OFF failed for another reason:\n${err}")
endif()
if(EXISTS "${WORK_DIR}/CMakeFiles/${CMAKE_VERSION}/CMakeCXXCompiler.cmake")
    message(FATAL_ERROR "the configure looked for a compiler before it stopped")
endif()
