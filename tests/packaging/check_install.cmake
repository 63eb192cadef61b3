# Installs the build into an empty folder and checks that the desktop entry,
# the icons, the metadata and the manual page are where the desktop and man
# look for them, and that the installed files still validate.
set(ziel "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${ziel}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${ziel}"
                RESULT_VARIABLE ergebnis OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${ergebnis}")
endif()

set(erwartet
    bin/tamblor
    bin/tamblor-lab
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man6/tamblor.6
    share/man/man6/tamblor-lab.6)
foreach(size 16 32 48 64 128 256)
  list(APPEND erwartet share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(datei IN LISTS erwartet)
  if(NOT EXISTS "${ziel}/${datei}")
    message(FATAL_ERROR "missing after install: ${datei}")
  endif()
endforeach()

file(STRINGS "${ziel}/share/applications/${APP_ID}.desktop" icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the desktop entry names the icon '${icon}', not ${APP_ID}")
endif()
file(STRINGS "${ziel}/share/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
if(NOT exec MATCHES "--user-data")
  message(FATAL_ERROR "the desktop entry does not ask for the player's data folder: ${exec}")
endif()

execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                        "${ziel}/share/metainfo/${APP_ID}.metainfo.xml"
                RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "the installed metainfo does not validate")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${ziel}/share/applications/${APP_ID}.desktop"
                RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "the installed desktop entry does not validate")
endif()
file(REMOVE_RECURSE "${ziel}")
