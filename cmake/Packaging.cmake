# `cpack -G DEB` in a build folder: a Debian package of what `cmake --install`
# lays out, under /usr. The libraries the programs link come from
# dpkg-shlibdeps (package dpkg-dev); what they load or open at run time is
# named here. `lintian --pedantic` finds nothing to say about it but what
# data/debian/lintian-overrides explains.
set(CPACK_PACKAGE_NAME calvorin)
set(CPACK_PACKAGE_VENDOR "The Calvorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vehicle loan calculator")
# One text, paragraphs apart by an empty line, as the control file wants it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Calvorin works out what buying a vehicle on credit costs. It takes the\n"
    "whole deal a dealer writes (price, rebate, down payment, trade-in and\n"
    "what is still owed on it, sales tax, fees, the lender's fee) with the\n"
    "interest rate, the term and any extra payments, and computes the amount\n"
    "financed, the level monthly payment and the month-by-month schedule.\n"
    "\n"
    "The window shows the box of the retail installment contract (annual\n"
    "percentage rate, finance charge, amount financed, total of payments),\n"
    "finds the largest loan a monthly budget affords, compares deals side by\n"
    "side, charts the schedule and prints it on a report whose layout can be\n"
    "designed. It keeps loans in .loan files, exports schedules as CSV or as\n"
    "a spreadsheet workbook, and speaks English and Spanish, its user guide\n"
    "too.\n"
    "\n"
    "The package also holds amortize, the same calculator on the command line\n"
    "for scripts: the schedule as CSV or JSON, totals by year, the deal, many\n"
    "loans at once, workbooks and printed reports.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Stripped as Debian's own tooling strips, the compilers' .comment and .note
# sections too, once the files are laid out for the package.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripLikeDebian.cmake)

set(CALVORIN_PACKAGE_MAINTAINER "The Calvorin developers <developers@calvorin.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CALVORIN_PACKAGE_MAINTAINER})
# The package's own revision of the program's version, as in its changelog
# (data/debian/changelog.in).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CALVORIN_PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 and Wayland platform plugins, and the fonts the window and the
# report are laid out in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# What opens the company link, the exported workbooks and the CSV files; Qt's
# own translations, for the standard dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")

# The sponsor edits CONFIG.INI; as a conffile, an upgrade keeps the edits
# (and asks when the shipped file changed too), and only a purge removes it.
set(conffiles ${CMAKE_BINARY_DIR}/debian/conffiles)
file(WRITE ${conffiles} "/${CALVORIN_CONFIG_DIR}/CONFIG.INI\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${conffiles})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
