# Starts the game with no display to connect to and checks that it prints
# one line saying so and exits with status 1.
set(ENV{QT_QPA_PLATFORM} xcb)
set(ENV{LANG} C.UTF-8)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
string(STRIP "${out}${err}" printed)
string(REGEX MATCHALL "\n" newlines "${printed}")
list(LENGTH newlines extra_lines)
if(NOT status EQUAL 1 OR NOT extra_lines EQUAL 0 OR NOT printed MATCHES "xvfb-run")
    message(FATAL_ERROR "status ${status}, printed:\n${printed}")
endif()
