# Starts the game on a desktop with only a Wayland display and without Qt's
# Wayland platform plugin: it names the package to install, in one line,
# instead of saying there is no display. The plugin is kept out whether the
# machine has it or not: the game runs from a copy beside a qt.conf whose
# plugin folder holds the X11 platform plugin only.
# Usage: cmake -DPROGRAM=<veltiro> -DXCB_PLUGIN=<libqxcb.so> -DWORK=<folder> -P wayland_only.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin" "${WORK}/plugins/platforms")
file(COPY "${PROGRAM}" DESTINATION "${WORK}/bin")
file(CREATE_LINK "${XCB_PLUGIN}" "${WORK}/plugins/platforms/libqxcb.so" SYMBOLIC)
file(WRITE "${WORK}/bin/qt.conf" "[Paths]\nPlugins = ${WORK}/plugins\n")
get_filename_component(name "${PROGRAM}" NAME)

unset(ENV{DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{XDG_SESSION_TYPE})
unset(ENV{LANGUAGE})
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
set(ENV{WAYLAND_DISPLAY} wayland-x)
set(failures "")
foreach(lang C.UTF-8 en_US.UTF-8)
    set(ENV{LANG} ${lang})
    execute_process(COMMAND "${WORK}/bin/${name}" RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    if(lang STREQUAL "C.UTF-8")
        set(expected "^Вельтиро: [^\n]*Wayland[^\n]*qt6-wayland[^\n]*\n$")
    else()
        set(expected "^Veltiro: there is a Wayland display, but Qt's platform plugin for Wayland is not installed[^\n]*qt6-wayland[^\n]*\n$")
    endif()
    if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "${expected}")
        string(APPEND failures "\nLANG=${lang}: status ${status}\nstdout:\n${out}\nstderr:\n${err}\n")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
