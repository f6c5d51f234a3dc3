# The Debian package, built by `cpack -G DEB` from a Release build:
# veltiro_<version>_<arch>.deb, a native package (the version has no Debian
# revision), with its dependencies computed from the program by
# dpkg-shlibdeps and its files where Debian keeps a game's files.
include(GNUInstallDirs)

set(VELTIRO_MAINTAINER "Вельтиро developers <veltiro@example.org>"
    CACHE STRING "Maintainer of the Debian package, \"Name <address>\"")

# The changelog's date is the release day, in the form Debian wants.
execute_process(COMMAND date --utc --rfc-email --date "${VELTIRO_RELEASE_DATE} 12:00 UTC"
                OUTPUT_VARIABLE VELTIRO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# /usr/share/doc/veltiro: the copyright file and the compressed changelog.
find_program(GZIP gzip REQUIRED)
configure_file(packaging/copyright.in packaging/copyright @ONLY)
configure_file(packaging/changelog.in packaging/changelog @ONLY)
add_custom_command(OUTPUT packaging/changelog.gz
    COMMAND ${GZIP} -9n --force --keep changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(package_docs ALL DEPENDS packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A stripped install (cpack, cmake --install --strip) also drops the
# compiler's notes from the program, as Debian's own dh_strip does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELTIRO_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:veltiro>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltiro)
set(CPACK_PACKAGE_VERSION ${VELTIRO_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "Вельтиро developers")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VELTIRO_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses in Russian and English")
set(CPACK_PACKAGE_DESCRIPTION [[
Veltiro is a small game of noughts and crosses (tic-tac-toe) on a 3 x 3
board. Play noughts or crosses against the computer, a casual one or one
that never makes a mistake, or against a friend at the same screen, with
the mouse or from the keyboard. The game speaks Russian and English.

Вельтиро — небольшая игра в крестики-нолики на поле 3 × 3. Играйте
ноликами или крестиками против компьютера, обычного или не делающего
ошибок, или вдвоём за одним экраном, мышью или с клавиатуры. Игра
говорит по-русски и по-английски.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELTIRO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the board and the score line ask for and are tested with (any
# font will do): Lato Black for the marks, URW Bookman for the score, DejaVu
# for the rest; Qt's own translations of its menus and buttons; and Qt's
# Wayland plugin, so that a Wayland desktop runs the game natively rather
# than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-lato, fonts-dejavu-core, fonts-urw-base35, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
