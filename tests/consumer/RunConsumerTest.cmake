# Installs the build into a scratch prefix and uses it as a program outside the tree
# would: builds tests/consumer with find_package and runs it, runs its control program,
# then moves the installed tree and builds the consumer again with nothing but the flags
# pkg-config gives and runs it.
#
# Run with cmake -P and: ROSIPC_BUILD_DIR, CONFIG (the configuration to install, for
# multi-config generators), CONSUMER_SOURCE_DIR, WORK_DIR, GENERATOR, CXX_COMPILER,
# CXX_FLAGS, LIBDIR (as installed, relative to the prefix or absolute), PKG_CONFIG,
# RELATIVE_RPATH (whether the installed libraries find one another by themselves).

cmake_minimum_required(VERSION 3.25)

set(prefix "${WORK_DIR}/prefix")
if(IS_ABSOLUTE "${LIBDIR}")
    message(FATAL_ERROR "the consumer test needs a library directory relative to the prefix")
endif()
set(libdir "${prefix}/${LIBDIR}")

# A library directory without a search path of its own is found as users of such a prefix
# find it.
set(run_env)
if(NOT RELATIVE_RPATH)
    set(run_env "LD_LIBRARY_PATH=${libdir}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../RunCommand.cmake)

# The two diagnostic lines of the request at indent 0, as loaded and as loaded again
# from its own save: two blanks, then each label straight after the previous value.
set(expected
    "  name: talkernamespace: /demomode: 1log: 2logpath: /tmp/talker.log\n"
    "  name: talkernamespace: /demomode: 1log: 2logpath: /tmp/talker.log\n")
string(CONCAT expected ${expected})

function(expect_output what actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what} printed\n${actual}\nexpected\n${expected}")
    endif()
    message(STATUS "${what}: loaded, saved and loaded again")
endfunction()

set(config)
if(CONFIG)
    set(config --config "${CONFIG}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
run(${CMAKE_COMMAND} --install "${ROSIPC_BUILD_DIR}" ${config} --prefix "${prefix}")

# With find_package.
set(build "${WORK_DIR}/cmake-build")
run(${CMAKE_COMMAND} -S "${CONSUMER_SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_PREFIX_PATH=${prefix}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
load_cache("${build}" READ_WITH_PREFIX consumer_ rosipc_DIR)
if(NOT consumer_rosipc_DIR STREQUAL "${libdir}/cmake/rosipc")
    message(FATAL_ERROR "find_package took rosipc from ${consumer_rosipc_DIR}, not from ${prefix}")
endif()
run(${CMAKE_COMMAND} --build "${build}" ${config})
# A multi-config generator puts the programs in a directory per configuration.
set(bin "${build}")
if(CONFIG AND EXISTS "${build}/${CONFIG}/consumer")
    set(bin "${build}/${CONFIG}")
endif()
run(${CMAKE_COMMAND} -E env ${run_env} "${bin}/consumer")
expect_output("find_package consumer" "${out}")
run(${CMAKE_COMMAND} -E env ${run_env} "${bin}/consumer_without_umbrella")
message(STATUS "without the umbrella header: ${out}")

# With pkg-config, from the installed tree moved to a path with a blank in it: the flags
# follow the file. The program finds the libraries by the search path that the README's
# recipe links it with.
set(moved "${WORK_DIR}/moved prefix")
file(RENAME "${prefix}" "${moved}")
set(libdir "${moved}/${LIBDIR}")
set(run_env)
if(NOT RELATIVE_RPATH)
    set(run_env "LD_LIBRARY_PATH=${libdir}")
endif()
set(ENV{PKG_CONFIG_PATH} "${libdir}/pkgconfig")
run("${PKG_CONFIG}" --cflags --libs "rosipc >= 1.0")
separate_arguments(pc_flags UNIX_COMMAND "${out}")
set(pc_dirs)
foreach(flag IN LISTS pc_flags)
    if(flag MATCHES "^-[IL](.+)$")
        cmake_path(SET dir NORMALIZE "${CMAKE_MATCH_1}")
        string(REGEX REPLACE "/$" "" dir "${dir}")
        list(APPEND pc_dirs "${dir}")
    endif()
endforeach()
foreach(dir "${moved}/include" "${libdir}")
    if(NOT dir IN_LIST pc_dirs)
        message(FATAL_ERROR "pkg-config does not give ${dir}, but: ${out}")
    endif()
endforeach()
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
run("${CXX_COMPILER}" -std=c++17 ${cxx_flags} "${CONSUMER_SOURCE_DIR}/Consumer.cpp" ${pc_flags}
    "-Wl,-rpath,${libdir}" -o "${WORK_DIR}/consumer-pkg-config")
run(${CMAKE_COMMAND} -E env ${run_env} "${WORK_DIR}/consumer-pkg-config")
expect_output("pkg-config consumer" "${out}")
