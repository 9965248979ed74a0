# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration: the application id shared by the desktop entry, the metainfo
# file, the icon and the program, and the installation of the data files.

include(GNUInstallDirs)

set(HELIXIA_APP_ID org.helixia.Helixia)
set(HELIXIA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
set(HELIXIA_ICON_SVG ${HELIXIA_DESKTOP_DIR}/${HELIXIA_APP_ID}.svg)
# The project has no web site of its own; whoever publishes it sets the real address.
set(HELIXIA_SCREENSHOT_URL "https://example.org/helixia/screenshot.png"
    CACHE STRING "Web address of docs/screenshot.png named in the AppStream metainfo file")

find_program(HELIXIA_RSVG_CONVERT rsvg-convert REQUIRED)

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
add_custom_target(helixia_desktop_files ALL DEPENDS ${HELIXIA_DESKTOP_ENTRY} ${HELIXIA_METAINFO})

install(FILES ${HELIXIA_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HELIXIA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HELIXIA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The program looks for its help pages in ../share/helixia beside its own folder.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/helixia
        OPTIONAL)
