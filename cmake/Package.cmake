# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` installs, under /usr,
# with the shared libraries' packages as its dependencies. The browser's build is no package.
if(EMSCRIPTEN)
    return()
endif()

# Installing and packing take what the build made (build first, as the README says), so a package made in a
# tree built only in part does not first build every test and benchmark one file at a time.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The JFET animation authors")
set(CPACK_PACKAGE_CONTACT ${JFET_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${JFET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animation of an n-channel junction field-effect transistor")
# In lines of Debian's width: a package manager shows them as they are.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A teaching animation of an n-channel junction field-effect transistor in its\n"
    "test circuit: set the gate-source and drain-source voltages with two up-down\n"
    "buttons and watch the depletion layers grow into the channel, the electrons\n"
    "drift from source to drain, the milliammeter's needle swing and the operating\n"
    "point move on the output characteristics.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${JFET_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
