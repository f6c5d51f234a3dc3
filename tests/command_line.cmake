# Runs the game with command-line options and no display to connect to, and
# checks the exit status and what it prints on each stream. --help and
# --version must work without a display; a wrong option is refused with one
# Russian line and the usage; Qt's own options are accepted and reach Qt.
# Usage: cmake -DPROGRAM=<veltiro> -DVERSION=<x.y> -P command_line.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(failures "")

# expect(<platform> <arguments> <status> <stdout regex> <stderr regex>)
function(expect platform arguments status out_regex err_regex)
    set(ENV{QT_QPA_PLATFORM} ${platform})
    separate_arguments(argv UNIX_COMMAND "${arguments}")
    execute_process(COMMAND ${PROGRAM} ${argv} RESULT_VARIABLE got
                    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    if(NOT got STREQUAL status OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
        string(APPEND failures "\nveltiro ${arguments} (QT_QPA_PLATFORM=${platform}): "
               "status ${got}, expected ${status}\nstdout:\n${out}\nstderr:\n${err}\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

set(usage "\nИспользование: veltiro \\[-h \\| --help\\] \\[-v \\| --version\\] \\[параметры Qt\\]\nПодробнее: veltiro --help\n$")
string(REPLACE "." "\\." version "${VERSION}")

foreach(help --help -h)
    expect(xcb "${help}" 0 "^Использование: veltiro \\[параметры\\]\n.*--version.*-platform.*man 6 veltiro\n$" "^$")
endforeach()
foreach(ask --version -v)
    expect(xcb "${ask}" 0 "^veltiro ${version}\n$" "^$")
endforeach()
expect(xcb "--frobnicate" 2 "^$" "^veltiro: неизвестный параметр «--frobnicate»${usage}")
expect(xcb "-z --version" 2 "^$" "^veltiro: неизвестный параметр «-z»${usage}")
expect(xcb "-platform" 2 "^$" "^veltiro: после параметра «-platform» нужно значение${usage}")
expect(xcb "--version=2" 2 "^$" "^veltiro: параметр «--version» не принимает значения${usage}")
expect(xcb "board.txt" 2 "^$" "^veltiro: лишний аргумент «board.txt»${usage}")
# Qt's options with and without values are accepted beside ours...
expect(xcb "-platform offscreen -style=fusion -reverse -geometry 300x300+0+0 --version" 0 "^veltiro ${version}\n$" "^$")
# ...and passed on: -platform xcb overrides the offscreen platform of the
# environment, so the game finds no display and says so.
expect(offscreen "-platform xcb" 1 "^$" "xvfb-run")
# A start that fails for another reason says what failed, in one line, and
# does not blame the display.
expect(xcb "-platform nosuchplugin" 1 "^$"
       "^Вельтиро: не удалось запустить игру: [^\n]*nosuchplugin[^\n]*\n$")

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
