# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: Qt Linguist files for the program's texts, compiled into its
# resources under :/i18n, and gettext files for the desktop entry, the metainfo file and
# the FASTA file type, merged into them at build time. Every build checks that each
# language is complete.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
find_program(HELIXIA_MSGFMT msgfmt REQUIRED)
find_program(HELIXIA_XGETTEXT xgettext REQUIRED)
find_program(HELIXIA_MSGMERGE msgmerge REQUIRED)
find_program(HELIXIA_MSGATTRIB msgattrib REQUIRED)

set(HELIXIA_LANGUAGES de es fr)
set(HELIXIA_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/resources/translations)
set(HELIXIA_DESKTOP_PO_DIR ${HELIXIA_TRANSLATIONS_DIR}/desktop)
set(HELIXIA_TS_FILES)
set(HELIXIA_PO_FILES)
foreach(language ${HELIXIA_LANGUAGES})
  list(APPEND HELIXIA_TS_FILES ${HELIXIA_TRANSLATIONS_DIR}/helixia_${language}.ts)
  list(APPEND HELIXIA_PO_FILES ${HELIXIA_DESKTOP_PO_DIR}/${language}.po)
endforeach()

# The folders whose texts are translated, and the files in them lupdate reads.
set(HELIXIA_TRANSLATED_FOLDERS app core text ui)
set(helixia_translated_sources)
foreach(folder ${HELIXIA_TRANSLATED_FOLDERS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.ui)
  list(APPEND helixia_translated_sources ${sources})
endforeach()

# The desktop entry, the metainfo template and the FASTA file type: the texts of the
# gettext files.
set(HELIXIA_DESKTOP_SOURCES ${HELIXIA_DESKTOP_DIR}/${HELIXIA_APP_ID}.desktop
                            ${HELIXIA_DESKTOP_DIR}/${HELIXIA_APP_ID}.metainfo.xml.in
                            ${HELIXIA_DESKTOP_DIR}/${HELIXIA_APP_ID}.mime.xml)

# A command line would split the lists at their ";": they travel joined by "|".
set(helixia_translation_tools
  -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
  -DXGETTEXT=${HELIXIA_XGETTEXT}
  -DMSGMERGE=${HELIXIA_MSGMERGE}
  -DMSGATTRIB=${HELIXIA_MSGATTRIB}
  -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
  -DWORK_DIR=${PROJECT_BINARY_DIR}/translations)
foreach(list FOLDERS:HELIXIA_TRANSLATED_FOLDERS TS_FILES:HELIXIA_TS_FILES PO_FILES:HELIXIA_PO_FILES
        DESKTOP_SOURCES:HELIXIA_DESKTOP_SOURCES)
  string(REPLACE ":" ";" list ${list})
  list(GET list 0 name)
  list(GET list 1 variable)
  list(JOIN ${variable} "|" joined)
  list(APPEND helixia_translation_tools -D${name}=${joined})
endforeach()

# Fails the build when a text has no translation yet, or a translation no text.
set(helixia_translations_stamp ${PROJECT_BINARY_DIR}/translations/complete.stamp)
add_custom_command(
  OUTPUT ${helixia_translations_stamp}
  COMMAND ${CMAKE_COMMAND} -DMODE=check ${helixia_translation_tools}
          -P ${PROJECT_SOURCE_DIR}/cmake/translations.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${helixia_translations_stamp}
  DEPENDS ${helixia_translated_sources} ${HELIXIA_TS_FILES} ${HELIXIA_PO_FILES}
          ${HELIXIA_DESKTOP_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/translations.cmake
  COMMENT "Checking that every translation is complete"
  VERBATIM)
add_custom_target(helixia_translations_complete ALL DEPENDS ${helixia_translations_stamp})

# Brings the translation files up to date with the sources, new texts marked unfinished.
add_custom_target(helixia_update_translations
  COMMAND ${CMAKE_COMMAND} -DMODE=update ${helixia_translation_tools}
          -P ${PROJECT_SOURCE_DIR}/cmake/translations.cmake
  COMMENT "Updating the translation files from the sources"
  VERBATIM)

# Compiles the program's translations into <target>'s resources as :/i18n/helixia_<language>.qm.
function(helixia_add_ui_translations target)
  qt_add_lrelease(${target} TS_FILES ${HELIXIA_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files
                  OPTIONS -silent)
  qt_add_resources(${target} helixia_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${qm_files})
endfunction()

# Writes <output> from <template> with the translations of every language merged in.
#   helixia_merge_desktop_translations(<--desktop|--xml> <template> <output>)
function(helixia_merge_desktop_translations kind template output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${HELIXIA_MSGFMT} ${kind} --template=${template} -d ${HELIXIA_DESKTOP_PO_DIR}
            -o ${output}
    DEPENDS ${template} ${HELIXIA_PO_FILES} ${HELIXIA_DESKTOP_PO_DIR}/LINGUAS
    COMMENT "Merging the translations into ${output}"
    VERBATIM)
endfunction()
