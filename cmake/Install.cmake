# What `make install` and the .deb put where: the program, the shipped base and
# default settings, the desktop entry with its icon and the type of a game
# config, and the AppStream metainfo. The program finds its data folder from its
# own, so any prefix works.
install(TARGETS tarnwell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/base.tnw resources/cfg.tnw DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnwell)
install(FILES resources/desktop/org.example.Tarnwell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/org.example.Tarnwell.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/desktop/tarnwell-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tarnwell.xml)
install(DIRECTORY resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
