# SPDX-License-Identifier: GPL-3.0-or-later
# MODE=check: lupdate and msgmerge run on copies of the translation files; the check
# fails when a copy holds a text without a finished translation, or a translation whose
# text is gone. MODE=update: the same runs on the files themselves.
#   cmake -DMODE=check|update -DLUPDATE=... -DXGETTEXT=... -DMSGMERGE=... -DMSGATTRIB=...
#         -DSOURCE_DIR=... -DFOLDERS=... -DTS_FILES=... -DPO_FILES=... -DDESKTOP_SOURCES=...
#         -DWORK_DIR=... -P translations.cmake     (the four lists joined by "|")
foreach(list FOLDERS TS_FILES PO_FILES DESKTOP_SOURCES)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
set(copies ${WORK_DIR}/copies)
file(REMOVE_RECURSE ${copies})
file(MAKE_DIRECTORY ${copies})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed:\n${output}")
  endif()
  set(run_output "${output}" PARENT_SCOPE)
endfunction()

# What is still to do, a line each. Texts may hold ";", which a CMake list would split at,
# so they are kept as @semicolon@ until the lines are shown.
set(problems "")

# The program's texts.
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(target ${ts})
  if(MODE STREQUAL "check")
    set(target ${copies}/${name})
    file(COPY_FILE ${ts} ${target})
  endif()
  run(${LUPDATE} -silent -no-obsolete -locations none -I . ${FOLDERS} -ts ${target})
  file(READ ${target} updated)
  file(READ ${ts} original)
  string(REPLACE ";" "@semicolon@" messages "${updated}${original}")
  # A message whose translation is unfinished, or kept while its text is gone.
  string(REGEX MATCHALL
         "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"(unfinished|vanished|obsolete)\""
         open "${messages}")
  list(REMOVE_DUPLICATES open)
  foreach(entry ${open})
    string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]+)\"$" "\\2: \\1" entry "${entry}")
    string(APPEND problems "\n  ${name}: ${entry}")
  endforeach()
endforeach()

# The texts of the desktop entry, the metainfo file and the FASTA file type.
set(pot ${WORK_DIR}/desktop.pot)
run(${XGETTEXT} --from-code=UTF-8 --omit-header --no-location -o ${pot} ${DESKTOP_SOURCES})
foreach(po ${PO_FILES})
  get_filename_component(name ${po} NAME)
  if(MODE STREQUAL "update")
    run(${MSGMERGE} --quiet --update --no-fuzzy-matching --backup=none ${po} ${pot})
    set(merged ${po})
  else()
    set(merged ${copies}/${name})
    run(${MSGMERGE} --quiet --no-fuzzy-matching -o ${merged} ${po} ${pot})
  endif()
  foreach(kind untranslated only-fuzzy only-obsolete)
    run(${MSGATTRIB} --${kind} ${merged})
    if(NOT run_output STREQUAL "")
      string(REPLACE ";" "@semicolon@" output "${run_output}")
      string(REGEX MATCHALL "\n(#~ )?msgid \"[^\n]*" entries "\n${output}")
      foreach(entry ${entries})
        string(REGEX REPLACE "^\n(#~ )?msgid " "" entry "${entry}")
        if(NOT entry STREQUAL "\"\"")
          string(APPEND problems "\n  ${name}: ${kind}: ${entry}")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

string(REPLACE "@semicolon@" ";" listed "${problems}")
if(MODE STREQUAL "update" AND problems)
  message(STATUS "To translate:${listed}")
elseif(problems)
  message(FATAL_ERROR
          "Translations are incomplete (build the target helixia_update_translations, then "
          "translate what it marks unfinished and remove what is vanished or obsolete):${listed}")
endif()
