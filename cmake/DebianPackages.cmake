# Debian packages, built by scripts/package: librosipc1 with the libraries, librosipc-dev
# with what a program needs to build against them, rosipc-exchange with the demo. Each
# install component is one package. The runtime package's and the demo's dependencies
# come from what their binaries link (dpkg-shlibdeps), so they name Debian's own
# Boost.Serialization and protobuf-lite packages at the versions the build used.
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
set(ROSIPC_DEBIAN_COMPONENTS runtime development)
if(TARGET rosipc-exchange)
    list(APPEND ROSIPC_DEBIAN_COMPONENTS demo)
endif()
set(CPACK_COMPONENTS_ALL ${ROSIPC_DEBIAN_COMPONENTS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(ROSIPC_RUNTIME_PACKAGE librosipc${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${ROSIPC_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME librosipc-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "librosipc${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}), libboost-serialization-dev (>= 1.74), libprotobuf-dev (>= 3.21)")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME rosipc-exchange)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS
    "${ROSIPC_RUNTIME_PACKAGE} (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
# dpkg-shlibdeps finds the libraries the demo links in the build tree; they belong to no
# installed package, so the dependency on them is the one named above.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
foreach(library IN ITEMS rosipc rosipc_msgsvc rosipc_varlokdata)
    get_target_property(directory ${library} BINARY_DIR)
    list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${directory})
endforeach()
