# `cmake --install build --prefix P` gives an installation that the desktop menu finds:
# the two programs in P/bin, their data (texts, pictures, sounds, the German help) in
# P/share/kalidora/dat, a desktop entry, an AppStream description and the program icon in
# the hicolor theme. The programs look for their data in ../share/kalidora beside their
# own folder, so the prefix may be chosen freely; an installed program keeps its settings
# in the user's configuration folder.
set(KD_APP_ID de.kalidora98.Kalidora)

install(TARGETS kalidora-cli RUNTIME DESTINATION bin)
if(KD_BUILD_UI)
    install(TARGETS kalidora RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${KD_PROGRAM_DIR}/dat DESTINATION share/kalidora)
install(FILES packaging/${KD_APP_ID}.desktop DESTINATION share/applications)
install(FILES packaging/${KD_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES src/core/ui/icons/kalidora.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${KD_APP_ID}.svg)
foreach(size 48 128 256)
    install(FILES packaging/icons/kalidora-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${KD_APP_ID}.png)
endforeach()
