# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on the Debian package with every level of tag shown and the package's own
# overrides applied, and fails on any tag but malformed-contact, which the package keeps
# until its maintainer has an address.
#   cmake -DLINTIAN=... -DPACKAGE=.../helixia_<version>_<arch>.deb -P this
if(NOT EXISTS ${PACKAGE})
  message(FATAL_ERROR "${PACKAGE} is missing: scripts/package.sh makes it")
endif()
execute_process(COMMAND ${LINTIAN} --display-info --pedantic --fail-on none ${PACKAGE}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# Lintian warns when it runs as root, which CI does.
string(REPLACE "running with root privileges is not recommended!\n" "" errors "${errors}")
string(REGEX REPLACE "E: helixia: malformed-contact Maintainer [^\n]*\n" "" tags "${output}")
if(NOT result EQUAL 0 OR NOT tags STREQUAL "" OR NOT errors STREQUAL "")
  message(FATAL_ERROR "lintian ${PACKAGE}: exit ${result}\n${output}${errors}")
endif()
