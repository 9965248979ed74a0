# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a scratch DESTDIR under an unusual prefix, checks that
# every installed file is in its place, that AppStream accepts the installed tree, that
# the desktop takes a .fasta file for the new type and Helixia for its program, that the
# manual page renders, that the installed program answers --help and --version without a
# display, and that it starts on the offscreen platform and keeps running.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPPSTREAMCLI=... -DUPDATE_MIME_DATABASE=...
#         -DUPDATE_DESKTOP_DATABASE=... -DXDG_MIME=... -DMAN=... -DEXPECT_HELP=ON|OFF -P this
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
  share/doc/helixia/changelog.gz
  share/doc/helixia/copyright
  share/icons/hicolor/128x128/apps/org.helixia.Helixia.png
  share/icons/hicolor/256x256/apps/org.helixia.Helixia.png
  share/icons/hicolor/48x48/apps/org.helixia.Helixia.png
  share/icons/hicolor/scalable/apps/org.helixia.Helixia.svg
  share/lintian/overrides/helixia
  share/man/man1/helixia.1.gz
  share/metainfo/org.helixia.Helixia.metainfo.xml
  share/mime/packages/org.helixia.Helixia.xml)
file(GLOB_RECURSE installed RELATIVE ${root} ${root}/bin/* ${root}/share/applications/*
     ${root}/share/doc/* ${root}/share/icons/* ${root}/share/lintian/* ${root}/share/man/*
     ${root}/share/metainfo/* ${root}/share/mime/*)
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

# Runs a command and fails unless it ends with the exit code and prints exactly what is
# given (an empty expectation means nothing at all).
function(expect_run code expected_output expected_errors)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result STREQUAL code OR NOT output STREQUAL expected_output
     OR NOT errors STREQUAL expected_errors)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\n  exit ${result} (expected ${code})\n"
                        "  output:\n${output}\n  expected:\n${expected_output}\n"
                        "  errors:\n${errors}\n  expected:\n${expected_errors}")
  endif()
endfunction()

# The desktop's view, from the installed tree alone: its MIME and desktop databases built
# as the package's triggers would, and no user or system choices of programs.
set(xdg ${WORK_DIR}/xdg-empty)
file(MAKE_DIRECTORY ${xdg})
set(desktop ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${root}/share:/usr/share XDG_DATA_HOME=${xdg}
    XDG_CONFIG_HOME=${xdg} XDG_CONFIG_DIRS=${xdg} XDG_CURRENT_DESKTOP=GNOME)
expect_run(0 "" "" ${desktop} ${UPDATE_MIME_DATABASE} ${root}/share/mime)
expect_run(0 "" "" ${desktop} ${UPDATE_DESKTOP_DATABASE} -q ${root}/share/applications)
file(READ ${root}/share/mime/subclasses parents)
if(NOT parents STREQUAL "text/x-fasta text/plain\n")
  message(FATAL_ERROR "text/x-fasta is to be a kind of text/plain alone:\n${parents}")
endif()
foreach(extension fasta fas fa fna ffn faa frn FASTA)
  file(WRITE ${WORK_DIR}/lambda.${extension} ">lambda\nACGT\n")
  expect_run(0 "text/x-fasta\n" "" ${desktop} ${XDG_MIME} query filetype lambda.${extension})
endforeach()
file(WRITE ${WORK_DIR}/notes.txt ">lambda\nACGT\n")
expect_run(0 "text/plain\n" "" ${desktop} ${XDG_MIME} query filetype notes.txt)
expect_run(0 "org.helixia.Helixia.desktop\n" "" ${desktop} ${XDG_MIME} query default text/x-fasta)

# The manual page renders without a warning.
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} --warnings -l
                        ${root}/share/man/man1/helixia.1.gz
                RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "" OR NOT page MATCHES "helixia - teaching tool")
  message(FATAL_ERROR "man -l helixia.1.gz: exit ${result}\n${errors}\n${page}")
endif()

# --help, --version and a wrong option answer without a display: the windows' platform
# is one that would need one, and there is none.
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    QT_QPA_PLATFORM=xcb)
expect_run(0 "Helixia 1.0\n" "" ${no_display} ${root}/bin/helixia --version)
expect_run(0 "Helixia 1.0\n" "" ${no_display} ${root}/bin/helixia -v)
execute_process(COMMAND ${no_display} ${root}/bin/helixia --help
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL ""
   OR NOT output MATCHES "^Usage: [^\n]*/bin/helixia \\[options\\] \\[FILE\\]\n.*--version")
  message(FATAL_ERROR "helixia --help: exit ${result}\n${output}\n${errors}")
endif()
string(CONCAT wrong_option "${root}/bin/helixia: Unknown option 'no-such-option'.\n"
              "Try '${root}/bin/helixia --help' for more information.\n")
expect_run(2 "" "${wrong_option}" ${no_display} ${root}/bin/helixia --no-such-option)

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
