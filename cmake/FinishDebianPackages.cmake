# Run by cpack after it has built the Debian packages (CPACK_POST_BUILD_SCRIPTS, see
# DebianPackages.cmake): unpacks each one, gives it what CPack 3.25 has no setting for,
# and builds it again with dpkg-deb, which checks the control file on the way.
#
# - Multi-Arch: same for the packages in CPACK_ROSIPC_MULTIARCH_SAME_PACKAGES.
# - The packages in CPACK_ROSIPC_LDCONFIG_TRIGGER_PACKAGES put shared libraries in the
#   loader's directories. CPack gives them a postinst and a postrm that run ldconfig;
#   Debian refreshes the loader cache by activating dpkg's ldconfig trigger instead.
# - Installed-Size counted as dpkg-gencontrol counts it: each regular file and symbolic
#   link by its own size in KiB rounded up, anything else as 1 KiB. CPack follows the
#   symbolic links, so a library and its soname link count twice.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
find_program(ROSIPC_DPKG_DEB dpkg-deb REQUIRED)

function(rosipc_run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${status}): ${error}")
    endif()
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(root "${deb}.contents")
    file(REMOVE_RECURSE "${root}")
    rosipc_run(${ROSIPC_DPKG_DEB} --raw-extract "${deb}" "${root}")
    file(READ "${root}/DEBIAN/control" control)
    if(NOT control MATCHES "(^|\n)Package: ([^\n]+)")
        message(FATAL_ERROR "${deb}: no Package field")
    endif()
    set(package "${CMAKE_MATCH_2}")

    if(package IN_LIST CPACK_ROSIPC_LDCONFIG_TRIGGER_PACKAGES)
        foreach(script IN ITEMS postinst postrm)
            if(EXISTS "${root}/DEBIAN/${script}")
                file(STRINGS "${root}/DEBIAN/${script}" lines)
                # CPack's script: the shell, set -e, and ldconfig under a test of the
                # action. Anything else in it is not ours to drop.
                list(FILTER lines EXCLUDE REGEX "^(#!/bin/sh|set -e|if \\[.*\\]; then|[ \t]*ldconfig|fi|[ \t]*)$")
                if(lines)
                    message(FATAL_ERROR "${deb}: ${script} does more than run ldconfig: ${lines}")
                endif()
                file(REMOVE "${root}/DEBIAN/${script}")
            endif()
        endforeach()
        file(WRITE "${root}/DEBIAN/triggers" "activate-noawait ldconfig\n")
        file(CHMOD "${root}/DEBIAN/triggers" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()

    if(package IN_LIST CPACK_ROSIPC_MULTIARCH_SAME_PACKAGES AND NOT control MATCHES "\nMulti-Arch:")
        string(REGEX REPLACE "(^|\n)(Architecture: [^\n]+\n)" "\\1\\2Multi-Arch: same\n" control "${control}")
    endif()

    set(size 0)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^DEBIAN(/|$)")
            continue()
        endif()
        if(IS_SYMLINK "${root}/${entry}")
            file(READ_SYMLINK "${root}/${entry}" target)
            string(LENGTH "${target}" bytes)
        elseif(IS_DIRECTORY "${root}/${entry}")
            set(bytes 1)
        else()
            file(SIZE "${root}/${entry}" bytes)
        endif()
        math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    endforeach()
    string(REGEX REPLACE "(^|\n)Installed-Size: [0-9]+\n" "\\1Installed-Size: ${size}\n" control "${control}")

    file(WRITE "${root}/DEBIAN/control" "${control}")
    file(REMOVE "${deb}")
    rosipc_run(${ROSIPC_DPKG_DEB} --root-owner-group --build "${root}" "${deb}")
    file(REMOVE_RECURSE "${root}")
endforeach()
