# Installation and the Debian package. The programs go on the path; the model tables and the
# manual go to the shared data folder that the programs find relative to themselves
# (../share/teso), so an unpacked tree works from anywhere; each user's program folder is
# prepared from there on first start.
include(GNUInstallDirs)

install(TARGETS teso tesodj RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The files the program checks at start-up (ArchivosSistema::Requeridos), as the build
# generates them into its program folder.
set(TESO_ARCHIVOS_PROGRAMA
    MODELODA.DBF MODELOAF.DBF MODELORE.DBF MODELOSM.DBF MODELOSP.DBF
    DEMFINAL.DBF AFIFINAL.DBF REVFINAL.DBF SALFINAL.DBF REVMODEL.DBF AYUDA_D2003.HLP)
list(TRANSFORM TESO_ARCHIVOS_PROGRAMA PREPEND ${TESO_PROGRAMA_DIR}/)
install(FILES ${TESO_ARCHIVOS_PROGRAMA} DESTINATION ${CMAKE_INSTALL_DATADIR}/teso)

set(TESO_PAQUETE_DIR ${PROJECT_SOURCE_DIR}/resources/paquete)
install(FILES ${TESO_PAQUETE_DIR}/teso.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TESO_PAQUETE_DIR}/teso.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TESO_PAQUETE_DIR}/tesodj.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME teso)
set(CPACK_PACKAGE_VERSION 1.4.0)
set(CPACK_PACKAGE_VENDOR "Instituto Orvental de Previsión Social")
set(CPACK_PACKAGE_CONTACT "Departamento de Sistemas <sistemas@orvental.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Declaración Jurada de Aportes y Contribuciones (TESO DD JJ)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Prepara, verifica y envía la Declaración Jurada mensual de aportes y contribuciones: "
       "teso es la aplicación de escritorio y tesodj el programa de línea de órdenes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries come from dpkg-shlibdeps; Qt's Spanish texts, its screen plug-ins and the
# fonts the forms are measured with are not libraries and are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, qt6-qpa-plugins, fonts-liberation")
include(CPack)
