# Starts the program offscreen with a settings file of a newer version, which
# it tells of once its window is shown, and sends it SIGTERM at several
# moments of its start: before its window, about when the message is due,
# with the message open. Each time it must end by itself within ten seconds
# (a logout waits on it otherwise), and leave the file as it was.
# Usage: cmake -DPROGRAM=<veltiro> -DWORK=<scratch folder> -P session_end.cmake
find_program(TIMEOUT timeout REQUIRED)
file(REMOVE_RECURSE ${WORK})
set(settings ${WORK}/config/veltiro/veltiro.conf)
set(newer "[General]\nformat=2\nside=X\n")
file(WRITE ${settings} "${newer}")
set(ENV{HOME} ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LANG} C.UTF-8)
set(failures "")
foreach(delay 0.01 0.05 0.1 0.2 0.3 0.5 0.8 1.5)
    # timeout sends SIGTERM after the delay and exits 124; SIGKILL ten
    # seconds later (exit 137) means the game did not end.
    execute_process(COMMAND ${TIMEOUT} -k 10 ${delay} ${PROGRAM}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 124)
        string(APPEND failures "SIGTERM after ${delay} s: exit ${status}, not ended by the signal\n")
    endif()
    file(READ ${settings} kept)
    if(NOT kept STREQUAL newer)
        string(APPEND failures "SIGTERM after ${delay} s: the settings file changed: ${kept}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
