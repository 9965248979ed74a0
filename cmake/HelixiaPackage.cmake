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

# The project has no contact address yet: Debian's tools report the name alone as a
# malformed contact until whoever publishes the package sets "Name <address>" here.
set(HELIXIA_PACKAGE_MAINTAINER "Helixia project"
    CACHE STRING "Maintainer of the Debian package and of its changelog entries")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HELIXIA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help pages open in the desktop's viewer through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Debian wants the licence and the changelog beside the package's documentation.
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/helixia)
# A changelog entry is signed "Name <address>". Without an address it is signed with an
# empty one, which lintian reports as the changelog's side of the malformed contact.
if(HELIXIA_PACKAGE_MAINTAINER MATCHES "<.+>$")
  set(HELIXIA_CHANGELOG_SIGNATURE "${HELIXIA_PACKAGE_MAINTAINER}")
  set(HELIXIA_CHANGELOG_OVERRIDE "")
else()
  set(HELIXIA_CHANGELOG_SIGNATURE "${HELIXIA_PACKAGE_MAINTAINER} <>")
  string(JOIN "\n" HELIXIA_CHANGELOG_OVERRIDE
    "# The package has no contact address yet (see malformed-contact): its changelog is"
    "# signed with an empty one until HELIXIA_PACKAGE_MAINTAINER gives \"Name <address>\"."
    "helixia: bogus-mail-host-in-debian-changelog")
endif()
set(HELIXIA_CHANGELOG ${PROJECT_BINARY_DIR}/changelog)
configure_file(${PROJECT_SOURCE_DIR}/resources/package/changelog.in ${HELIXIA_CHANGELOG} @ONLY)
helixia_install_gzipped(${HELIXIA_CHANGELOG} ${CMAKE_INSTALL_DATAROOTDIR}/doc/helixia)
# What lintian is told to expect, each with its reason.
set(HELIXIA_LINTIAN_OVERRIDES ${PROJECT_BINARY_DIR}/lintian-overrides)
configure_file(${PROJECT_SOURCE_DIR}/resources/package/lintian-overrides.in
               ${HELIXIA_LINTIAN_OVERRIDES} @ONLY)
install(FILES ${HELIXIA_LINTIAN_OVERRIDES}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME helixia)

# A stripped installation (the package's) also drops the compilers' .comment notes, as
# Debian's own packaging does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/helixia\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

include(CPack)
