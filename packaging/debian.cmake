# The Debian package that `make package` builds: build/quaddig_<version>_<architecture>.deb.

find_program(DPKG_EXECUTABLE dpkg)
if(DPKG_EXECUTABLE)
    execute_process(COMMAND ${DPKG_EXECUTABLE} --print-architecture
                    OUTPUT_VARIABLE QUADDIG_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
else()
    set(QUADDIG_PACKAGE_ARCHITECTURE unknown)
endif()

set(QUADDIG_PACKAGE_MAINTAINER "The Quaddig developers" CACHE STRING
    "The package's maintainer, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quaddig)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bulls and cows in which the computer breaks your code")
# The long description; the first line of the field is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Two small desktop games of bulls and cows. You hold a four-digit secret; the
program guesses, you answer with bulls and cows, and a mosaic of all ten
thousand codes shows in the colour of each turn the codes still in play.
kodfeld (Quaddig) plays codes of four different digits; kodfeld2 (Quaddig2)
lets digits repeat.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${QUADDIG_PACKAGE_ARCHITECTURE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUADDIG_PACKAGE_MAINTAINER})
# The libraries come from dpkg-shlibdeps. Qt loads its platform plugins and the window's font at
# run time, where dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")

# Where the package lands, for the test of its contents.
set(QUADDIG_PACKAGE_FILE
    ${CMAKE_BINARY_DIR}/${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${QUADDIG_PACKAGE_ARCHITECTURE}.deb)

include(CPack)
