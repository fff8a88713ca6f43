# Debian packages, built by scripts/package: librosipc1 with the libraries and the demo,
# librosipc-dev with the rest. The runtime package's dependencies come from what its
# binaries link (dpkg-shlibdeps), so they name Debian's own Boost.Serialization and
# protobuf-lite packages at the versions the build used.
#
# Included before include(CPack), which writes these settings out for cpack.

set(CPACK_PACKAGE_NAME rosipc)
set(CPACK_PACKAGE_VENDOR rosipc)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "rosipc developers" CACHE STRING "Maintainer of the Debian packages")
set(CPACK_GENERATOR DEB)
# The package's files are staged under their final prefix, which the pkg-config file
# records when it is written.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME librosipc${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME librosipc-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "librosipc${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}), libboost-serialization-dev (>= 1.74), libprotobuf-dev (>= 3.21)")
