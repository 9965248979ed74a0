# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` in a build tree: helixia_<version>_<arch>.deb,
# installing into /usr, its library dependencies found by dpkg-shlibdeps.

set(CPACK_PACKAGE_NAME helixia)
set(CPACK_PACKAGE_VENDOR "Helixia project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for DNA and RNA sequences")
# One paragraph, its lines short as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Helixia is a desktop teaching tool for molecular biology. Students and"
  "teachers paste, load or generate a DNA or RNA sequence, check it against"
  "the base codes allowed, analyse its composition, GC content and molecular"
  "weight, reverse-complement, transcribe and translate it in any reading"
  "frame, look up the code tables and save their work as FASTA or text files.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Helixia project")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help pages open in the desktop's viewer through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Debian wants the licence beside the package's documentation.
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/helixia)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

include(CPack)
