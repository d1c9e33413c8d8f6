# `cpack -G DEB` in a build folder: a Debian package of what `cmake --install`
# lays out, under /usr. The libraries the programs link come from
# dpkg-shlibdeps (package dpkg-dev); what they load or open at run time is
# named here.
set(CPACK_PACKAGE_NAME calvorin)
set(CPACK_PACKAGE_VENDOR "The Calvorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vehicle loan calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Calvorin works out the amount financed, the level monthly payment and the\n"
    "month-by-month schedule of a vehicle loan, with extra payments, down payment,\n"
    "trade-in value and sales tax. It shows the schedule as a summary, a grid, two\n"
    "charts and a printable report, compares loans side by side and keeps them in\n"
    ".loan files. The package also holds amortize, the same calculator on the\n"
    "command line.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CALVORIN_PACKAGE_MAINTAINER "The Calvorin developers <developers@calvorin.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CALVORIN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 and Wayland platform plugins, and the fonts the window and the
# report are laid out in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# What opens the company link, the exported workbooks and the CSV files.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
