# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a scratch DESTDIR under an unusual prefix, checks that
# every installed file is in its place, that AppStream accepts the installed tree, and
# that the installed program starts on the offscreen platform and keeps running.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPPSTREAMCLI=... -DEXPECT_HELP=ON|OFF -P this
set(prefix /opt/helixia)
set(destdir ${WORK_DIR}/destdir)
set(root ${destdir}${prefix})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

# Exactly these files, so that a misplaced or stray one shows too.
set(expected
  bin/helixia
  share/applications/org.helixia.Helixia.desktop
  share/icons/hicolor/128x128/apps/org.helixia.Helixia.png
  share/icons/hicolor/256x256/apps/org.helixia.Helixia.png
  share/icons/hicolor/48x48/apps/org.helixia.Helixia.png
  share/icons/hicolor/scalable/apps/org.helixia.Helixia.svg
  share/metainfo/org.helixia.Helixia.metainfo.xml)
file(GLOB_RECURSE installed RELATIVE ${root} ${root}/bin/* ${root}/share/applications/*
     ${root}/share/icons/* ${root}/share/metainfo/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
# The program looks for its help pages in ../share/helixia beside its own folder.
foreach(page help.html learning/bio/codegen.html)
  if(EXPECT_HELP AND NOT EXISTS ${root}/bin/../share/helixia/${page})
    message(FATAL_ERROR "${page} is not in ../share/helixia beside the installed program")
  endif()
endforeach()

# Checks the desktop entry, the metainfo file and the icon against one another.
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${root}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed:\n${output}")
endif()

# Started from the scratch folder, as the current folder is where it looks for its sample
# and sequence folders. After 3 s `timeout` sends SIGTERM, on which the program closes its
# window and exits 0; a program that had ended on its own by then would give its own code.
set(ENV{QT_QPA_PLATFORM} offscreen)
string(TIMESTAMP started "%s")
execute_process(
  COMMAND timeout --preserve-status --signal=TERM 3 ${root}/bin/helixia
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(TIMESTAMP ended "%s")
math(EXPR seconds "${ended} - ${started}")
if(NOT result EQUAL 0 OR seconds LESS 2)
  message(FATAL_ERROR "the installed program did not run until asked to end and then end "
                      "cleanly (exit ${result} after ${seconds} s):\n${output}")
endif()
