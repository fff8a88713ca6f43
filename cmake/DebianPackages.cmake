# Debian packages, built by scripts/package: librosipc1 with the libraries, librosipc-dev
# with what a program needs to build against them, rosipc-exchange with the demo. Each
# install component is one package. The runtime package's and the demo's dependencies
# come from what their binaries link (dpkg-shlibdeps), so they name Debian's own
# Boost.Serialization and protobuf-lite packages at the versions the build used.
#
# Included before include(CPack), which writes these settings out for cpack.

set(CPACK_PACKAGE_NAME rosipc)
set(CPACK_PACKAGE_VENDOR rosipc)
# Each package has a synopsis of its own, the first line of its description; an empty
# common summary keeps CPack from putting one more in front of it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGE_CONTACT "rosipc developers <>" CACHE STRING
    "Maintainer of the Debian packages, as Name <address>")
set(CPACK_GENERATOR DEB)
# The package's files are staged under their final prefix, which the pkg-config file
# records when it is written.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(ROSIPC_DEBIAN_COMPONENTS runtime development)
if(TARGET rosipc-exchange)
    list(APPEND ROSIPC_DEBIAN_COMPONENTS demo)
endif()
set(CPACK_COMPONENTS_ALL ${ROSIPC_DEBIAN_COMPONENTS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The packages are made here, from this tree, not from a separate Debian packaging of a
# release: Debian calls that a native package, versioned as the project is, without a
# Debian revision, and with its changelog in changelog.gz.
set(ROSIPC_DEBIAN_VERSION "${PROJECT_VERSION}")
set(ROSIPC_DEBIAN_MAINTAINER "${CPACK_PACKAGE_CONTACT}")

set(ROSIPC_DEBIAN_ABOUT [[
rosipc holds the messages that a numeric-computing host process and a ROS
process exchange: requests to create nodes, publishers, subscribers,
service servers and clients, action clients and transform trees, to
publish, call services and actions, read and write parameters and look up
transforms; callbacks from the ROS process to the host; and one generic
reply. Every message is saved and loaded with Boost.Serialization through
a pointer to its base class, in any of the eight archive kinds, and is
delivered to its handler by double dispatch.]])

set(ROSIPC_RUNTIME_PACKAGE librosipc${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${ROSIPC_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "messages between a numeric-computing host and a ROS process
${ROSIPC_DEBIAN_ABOUT}

This package holds the shared libraries: librosipc, with the message
classes, and the message-service and data-array libraries it builds on.")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME librosipc-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${ROSIPC_RUNTIME_PACKAGE} (= ${ROSIPC_DEBIAN_VERSION}), libboost-serialization-dev (>= 1.74), libprotobuf-dev (>= 3.21)")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "development files of the rosipc message library
${ROSIPC_DEBIAN_ABOUT}

This package holds what a program needs to build against the libraries:
the headers, the CMake package (find_package(rosipc)) and the pkg-config
file rosipc.pc.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME rosipc-exchange)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "${ROSIPC_RUNTIME_PACKAGE} (= ${ROSIPC_DEBIAN_VERSION})")
# dpkg-shlibdeps finds the libraries the demo links in the build tree; they belong to no
# installed package, so the dependency on them is the one named above.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
foreach(library IN ITEMS rosipc rosipc_msgsvc rosipc_varlokdata)
    get_target_property(directory ${library} BINARY_DIR)
    list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${directory})
endforeach()
set(CPACK_DEBIAN_DEMO_DESCRIPTION "two-process demo of the rosipc message library
${ROSIPC_DEBIAN_ABOUT}

This package holds rosipc-exchange, a host process and a ROS process that
exchange requests, callbacks and replies over a socket pair in the archive
kind chosen on its command line.")

# What CPack 3.25 cannot say itself, the script below adds to the finished packages:
# Multi-Arch: same for the library packages (librosipc-dev's files are either the same on
# every architecture or under the architecture's library directory), the loader cache
# refreshed by dpkg's ldconfig trigger in place of the postinst and postrm that call
# ldconfig, and an Installed-Size that counts each file once.
set(CPACK_ROSIPC_MULTIARCH_SAME_PACKAGES ${ROSIPC_RUNTIME_PACKAGE} librosipc-dev)
set(CPACK_ROSIPC_LDCONFIG_TRIGGER_PACKAGES ${ROSIPC_RUNTIME_PACKAGE})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/FinishDebianPackages.cmake)

# Each package's changelog, compressed as Debian wants it (gzip -9 without a time
# stamp). Only a component install, as cpack makes, installs it: an install into a prefix
# of one's own gets none.
find_program(ROSIPC_GZIP gzip REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian-changelog.in
    ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
    COMMAND ${ROSIPC_GZIP} -9nf --keep ${PROJECT_BINARY_DIR}/debian/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
    COMMENT "Compressing the changelog of the Debian packages"
    VERBATIM)
add_custom_target(rosipc_debian_changelog ALL
    DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
foreach(component IN LISTS ROSIPC_DEBIAN_COMPONENTS)
    string(TOUPPER ${component} upper)
    install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
        COMPONENT ${component}
        EXCLUDE_FROM_ALL)
endforeach()
