# Configures, builds and tests tests/subproject, a parent project that takes rosipc in with
# add_subdirectory, in a scratch directory, and checks that rosipc left the parent's build
# type, tests and package settings alone.
#
# Run with cmake -P and: ROSIPC_SOURCE_DIR, PARENT_SOURCE_DIR, CONSUMER_SOURCE_DIR, WORK_DIR,
# GENERATOR, CXX_COMPILER, CXX_FLAGS, CONFIG (the configuration the suite runs in).

include(${CMAKE_CURRENT_LIST_DIR}/../RunCommand.cmake)

set(config)
set(ctest_config)
if(CONFIG)
    set(config --config "${CONFIG}")
    set(ctest_config -C "${CONFIG}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
set(build "${WORK_DIR}/build")
run(${CMAKE_COMMAND} -S "${PARENT_SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DROSIPC_SOURCE_DIR=${ROSIPC_SOURCE_DIR}" "-DCONSUMER_SOURCE_DIR=${CONSUMER_SOURCE_DIR}")

# The parent gave no build type, and still has none.
load_cache("${build}" READ_WITH_PREFIX parent_ CMAKE_BUILD_TYPE)
if(NOT "${parent_CMAKE_BUILD_TYPE}" STREQUAL "")
    message(FATAL_ERROR "the parent's build type became '${parent_CMAKE_BUILD_TYPE}'")
endif()

# The parent's package settings are the ones CPack reads.
file(READ "${build}/CPackConfig.cmake" cpack)
foreach(setting "CPACK_PACKAGE_NAME \"rosipc-parent\"" "CPACK_GENERATOR \"TGZ\""
        "CPACK_PACKAGE_VENDOR \"parent\"")
    string(FIND "${cpack}" "set(${setting})" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "CPackConfig.cmake lost the parent's ${setting}:\n${cpack}")
    endif()
endforeach()
string(REGEX MATCH "CPACK_(DEB|DEBIAN)[A-Z_]*" rosipc_setting "${cpack}")
if(rosipc_setting)
    message(FATAL_ERROR "CPackConfig.cmake holds rosipc's ${rosipc_setting}:\n${cpack}")
endif()

# The parent's default build builds the library and the parent's program, and its one
# test, which loads a message by its key through the library built in the tree, is the
# only test.
run(${CMAKE_COMMAND} --build "${build}" ${config} --parallel 4)
run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" ${ctest_config} --output-on-failure)
run(${CMAKE_CTEST_COMMAND} --test-dir "${build}" ${ctest_config} -N)
string(REGEX MATCH "Total Tests: [0-9]+" total "${out}")
if(NOT total STREQUAL "Total Tests: 1")
    message(FATAL_ERROR "the parent has other tests than its own:\n${out}")
endif()
