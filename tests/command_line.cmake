# Runs the game with command-line options and no display to connect to, and
# checks the exit status and what it prints on each stream. --help and
# --version must work without a display; a wrong option is refused with one
# line in the player's language and the usage; Qt's own options are accepted
# and reach Qt, "-name=value" too; a failed start names its cause.
# Usage: cmake -DPROGRAM=<veltiro> -DVERSION=<x.y> -P command_line.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{LANGUAGE})
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
set(failures "")

# expect(<LANG> <platform> <arguments> <status> <stdout regex> <stderr regex>)
# en_US.UTF-8 need not be a locale generated on the machine: Qt reads LANG
# itself.
function(expect lang platform arguments status out_regex err_regex)
    set(ENV{LANG} ${lang})
    set(ENV{QT_QPA_PLATFORM} ${platform})
    separate_arguments(argv UNIX_COMMAND "${arguments}")
    execute_process(COMMAND ${PROGRAM} ${argv} RESULT_VARIABLE got
                    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    # Qt 6.8 notes on stderr that it fell back to C.UTF-8 when the language's
    # locale is not generated on the machine. The note is Qt's, not the
    # game's; the game's words must be the same either way.
    string(REGEX REPLACE "^Detected locale \"[^\"\n]*\" with character encoding \"[^\"\n]*\", which is not UTF-8\\.\n[^\n]*\n[^\n]*\n[^\n]*information\\.\n"
           "" err "${err}")
    if(NOT got STREQUAL status OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
        string(APPEND failures "\nLANG=${lang} veltiro ${arguments} (QT_QPA_PLATFORM=${platform}): "
               "status ${got}, expected ${status}\nstdout:\n${out}\nstderr:\n${err}\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

set(usage "\nИспользование: veltiro \\[-h \\| --help\\] \\[-v \\| --version\\] \\[--records\\] \\[параметры Qt\\]\nПодробнее: veltiro --help\n$")
set(usage_en "\nUsage: veltiro \\[-h \\| --help\\] \\[-v \\| --version\\] \\[--records\\] \\[Qt options\\]\nMore: veltiro --help\n$")
string(REPLACE "." "\\." version "${VERSION}")
set(help_ru "^Использование: veltiro \\[параметры\\]\n.*--version.*--records.*-platform.*man 6 veltiro\n$")

foreach(help --help -h)
    expect(C.UTF-8 xcb "${help}" 0 "${help_ru}" "^$")
endforeach()
expect(ru_RU.UTF-8 xcb "--help" 0 "${help_ru}" "^$")
expect(en_US.UTF-8 xcb "--help" 0 "^Usage: veltiro \\[options\\]\n.*--version.*-platform.*man 6 veltiro\n$" "^$")
foreach(ask --version -v)
    expect(C.UTF-8 xcb "${ask}" 0 "^veltiro ${version}\n$" "^$")
endforeach()
expect(C.UTF-8 xcb "--frobnicate" 2 "^$" "^veltiro: неизвестный параметр «--frobnicate»${usage}")
expect(ru_RU.UTF-8 xcb "--frobnicate" 2 "^$" "^veltiro: неизвестный параметр «--frobnicate»${usage}")
expect(en_US.UTF-8 xcb "--frobnicate" 2 "^$" "^veltiro: unknown option “--frobnicate”${usage_en}")
expect(C.UTF-8 xcb "-z --version" 2 "^$" "^veltiro: неизвестный параметр «-z»${usage}")
expect(C.UTF-8 xcb "-platform" 2 "^$" "^veltiro: после параметра «-platform» нужно значение${usage}")
expect(C.UTF-8 xcb "-platform=" 2 "^$" "^veltiro: после параметра «-platform» нужно значение${usage}")
expect(en_US.UTF-8 xcb "-platform" 2 "^$" "^veltiro: the option “-platform” needs a value${usage_en}")
expect(C.UTF-8 xcb "--version=2" 2 "^$" "^veltiro: параметр «--version» не принимает значения${usage}")
expect(C.UTF-8 xcb "--records=all" 2 "^$" "^veltiro: параметр «--records» не принимает значения${usage}")
expect(C.UTF-8 xcb "-reverse=1" 2 "^$" "^veltiro: параметр «-reverse» не принимает значения${usage}")
expect(C.UTF-8 xcb "board.txt" 2 "^$" "^veltiro: лишний аргумент «board.txt»${usage}")
# Qt's options with and without values are accepted beside ours...
expect(C.UTF-8 xcb "-platform offscreen -style=fusion -reverse -geometry 300x300+0+0 --version" 0 "^veltiro ${version}\n$" "^$")
# ...and passed on: -platform xcb overrides the offscreen platform of the
# environment, so the game finds no display and says so.
expect(C.UTF-8 offscreen "-platform xcb" 1 "^$" "^Вельтиро: [^\n]*xvfb-run veltiro\n$")
expect(en_US.UTF-8 offscreen "-platform xcb" 1 "^$" "^Veltiro: cannot open a display[^\n]*xvfb-run veltiro\n$")
# A start that fails for another reason says what failed, in one line, and
# does not blame the display. Qt reads "-platform=name" only as two
# arguments: the game passes it on so.
foreach(platform "-platform nosuchplugin" "-platform=nosuchplugin" "--platform=nosuchplugin")
    expect(C.UTF-8 xcb "${platform}" 1 "^$"
           "^Вельтиро: не удалось запустить игру: [^\n]*nosuchplugin[^\n]*\n$")
endforeach()
expect(en_US.UTF-8 xcb "-platform nosuchplugin" 1 "^$"
       "^Veltiro: the game could not start: [^\n]*nosuchplugin[^\n]*\n$")
# Qt's warning about XDG_RUNTIME_DIR comes first on such a start: the cause
# is the failure after it. (A machine with a DRM device would start there.)
if(NOT EXISTS /dev/dri)
    unset(ENV{XDG_RUNTIME_DIR})
    expect(C.UTF-8 xcb "-platform eglfs" 1 "^$"
           "^Вельтиро: не удалось запустить игру: Could not find DRM device!\n$")
endif()

# --help and --version that cannot be written out fail.
foreach(ask --help --version)
    set(ENV{LANG} C.UTF-8)
    execute_process(COMMAND ${PROGRAM} ${ask} OUTPUT_FILE /dev/full RESULT_VARIABLE got
                    ERROR_VARIABLE err TIMEOUT 30)
    if(NOT got EQUAL 1 OR NOT err MATCHES "^veltiro: не удалось вывести (справку|версию)\n$")
        string(APPEND failures "\nveltiro ${ask} > /dev/full: status ${got}, stderr:\n${err}\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
