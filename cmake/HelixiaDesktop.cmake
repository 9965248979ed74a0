# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration: the application id shared by the desktop entry, the metainfo
# file, the MIME type file, the icon and the program, and the installation of the data
# files and the manual page.

include(GNUInstallDirs)

set(HELIXIA_APP_ID org.helixia.Helixia)
set(HELIXIA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
set(HELIXIA_ICON_SVG ${HELIXIA_DESKTOP_DIR}/${HELIXIA_APP_ID}.svg)
# The project has no web site of its own; whoever publishes it sets the real address.
set(HELIXIA_SCREENSHOT_URL "https://example.org/helixia/screenshot.png"
    CACHE STRING "Web address of docs/screenshot.png named in the AppStream metainfo file")

find_program(HELIXIA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(HELIXIA_GZIP gzip REQUIRED)

# Compresses <file> into <file>.gz at build time as Debian wants it (-9, no name or time
# stamp, so the bytes do not change from build to build) and installs it into <destination>.
function(helixia_install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${HELIXIA_GZIP} -9nkf ${file}
    DEPENDS ${file}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(helixia_gzip_${name} ALL DEPENDS ${file}.gz)
  install(FILES ${file}.gz DESTINATION ${destination})
endfunction()

# The translations, those of the desktop entry and the metainfo file among them.
include(${CMAKE_CURRENT_LIST_DIR}/HelixiaTranslations.cmake)

# Gives <target> what app/desktop_identity.cpp needs: the application id and the
# SVG icon drawn as PNGs at the sizes desktops ask for most, compiled in under :/icons/.
# The PNGs are installed into the hicolor icon theme as well.
function(helixia_add_desktop_identity target)
  set(pngs)
  foreach(size 48 128 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/helixia-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${HELIXIA_RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
              ${HELIXIA_ICON_SVG}
      DEPENDS ${HELIXIA_ICON_SVG}
      COMMENT "Drawing the ${size} px icon"
      VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${HELIXIA_APP_ID}.png)
  endforeach()
  qt_add_resources(${target} application_icon
    PREFIX /icons
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${pngs})
  target_compile_definitions(${target} PRIVATE HELIXIA_APP_ID="${HELIXIA_APP_ID}")
endfunction()

# The desktop entry and the metainfo file as installed, their translations merged in.
set(HELIXIA_DESKTOP_ENTRY ${PROJECT_BINARY_DIR}/${HELIXIA_APP_ID}.desktop)
set(HELIXIA_METAINFO ${PROJECT_BINARY_DIR}/${HELIXIA_APP_ID}.metainfo.xml)
set(helixia_metainfo_english ${PROJECT_BINARY_DIR}/english/${HELIXIA_APP_ID}.metainfo.xml)
configure_file(${HELIXIA_DESKTOP_DIR}/${HELIXIA_APP_ID}.metainfo.xml.in ${helixia_metainfo_english}
               @ONLY)
helixia_merge_desktop_translations(--desktop ${HELIXIA_DESKTOP_DIR}/${HELIXIA_APP_ID}.desktop
                                   ${HELIXIA_DESKTOP_ENTRY})
helixia_merge_desktop_translations(--xml ${helixia_metainfo_english} ${HELIXIA_METAINFO})
set(HELIXIA_MIME_TYPE ${PROJECT_BINARY_DIR}/${HELIXIA_APP_ID}.mime.xml)
helixia_merge_desktop_translations(--xml ${HELIXIA_DESKTOP_DIR}/${HELIXIA_APP_ID}.mime.xml
                                   ${HELIXIA_MIME_TYPE})
add_custom_target(helixia_desktop_files ALL
                  DEPENDS ${HELIXIA_DESKTOP_ENTRY} ${HELIXIA_METAINFO} ${HELIXIA_MIME_TYPE})

install(FILES ${HELIXIA_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The FASTA file type, so that the file manager offers Helixia for sequence files.
install(FILES ${HELIXIA_MIME_TYPE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${HELIXIA_APP_ID}.xml)
install(FILES ${HELIXIA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HELIXIA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The program looks for its help pages in ../share/helixia beside its own folder.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/helixia
        OPTIONAL)

set(HELIXIA_MAN_PAGE ${PROJECT_BINARY_DIR}/helixia.1)
configure_file(${PROJECT_SOURCE_DIR}/resources/man/helixia.1.in ${HELIXIA_MAN_PAGE} @ONLY)
helixia_install_gzipped(${HELIXIA_MAN_PAGE} ${CMAKE_INSTALL_MANDIR}/man1)
