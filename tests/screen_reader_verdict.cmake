# The rules of scripts/screen-reader-check, on transcripts of the Orca trial
# kept in tests/screen_reader: the game as it is (everything heard) with
# Orca 43 (the board read aloud after Ctrl+B included) and with Orca 48 (whose role names include the untranslated
# "status bar", and which says a square's description a tenth of a second
# after its name), the game before it served screen readers (nothing heard),
# and a made-up run that breaks each rule once. The verdict must print exactly the faults listed.
# Usage: cmake -DPYTHON=<python3> -DVERDICT=<script> -DFIXTURES=<dir> -P screen_reader_verdict.cmake
set(failures "")

# expect(<fixture> <status> [<fault> ...])
function(expect fixture status)
    execute_process(COMMAND ${PYTHON} ${VERDICT} ${FIXTURES}/${fixture} RESULT_VARIABLE got
                    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    string(REGEX MATCHALL "NOT HEARD: " faults "${out}")
    list(LENGTH faults count)
    list(LENGTH ARGN expected)
    set(missing "")
    foreach(fault IN LISTS ARGN)
        string(FIND "${out}" "NOT HEARD: ${fault}\n" at)
        if(at EQUAL -1)
            string(APPEND missing "  ${fault}\n")
        endif()
    endforeach()
    if(NOT got STREQUAL status OR NOT count EQUAL expected OR missing)
        string(APPEND failures "\n${fixture}: status ${got}, expected ${status}; "
               "${count} faults, expected ${expected}\nmissing:\n${missing}output:\n${out}${err}\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

expect(heard.txt 0)
expect(heard-orca48.txt 0)
expect(unheard.txt 1
    "+4.600 the player's nought at ряд 1, столбец 1 was not heard"
    "+5.646 the computer's mark at ряд 2, столбец 2 was not heard"
    "+40.004 the computer's mark at ряд 2, столбец 3 was not heard"
    "+29.445 the drawn round was not heard"
    "+29.445 the score after the round (\"Вы 0 : 0 Компьютер\") was not heard"
    "+39.985 the score after the round (\"Вы 0 : 1 Компьютер\") was not heard"
    "no square in focus was heard with its content in words"
    "the status-bar command did not read the score \"Вы 0 : 1 Компьютер\""
    "+85.566 Ctrl+N: the new match was not heard"
    "+72.250 Latin words in «Вельтиро (v.0.8 beta)»: v, beta")
expect(misheard.txt 1
    "+21.066 the computer's mark at ряд 1, столбец 2 was not heard"
    "+40.396 the score after the round (\"Вы 0 : 1 Компьютер\") was not heard"
    "+35.366 a square in focus was heard without its content or place: «X нажимаемая кнопка. Ряд 3, столбец 1.»"
    "+35.227 the focus went to ряд 3, столбец 2, but was heard as «X нажимаемая кнопка. Ряд 3, столбец 1.»"
    "the status-bar command did not read the score \"Вы 0 : 1 Компьютер\""
    "+86.139 Ctrl+N: the new match was not heard"
    "+88.150 Ctrl+B: the board and whose move were not heard, only «. Ряд 1: пусто, пусто, пусто. Ряд 2: пусто, пусто, пусто. Ваш ход.»"
    "+44.944 «уведомление Новый матч.» was cut off by window:deactivate Вельтиро"
    "+35.366 Latin words in «X нажимаемая кнопка.»: X"
    "+86.196 Latin words in «уведомление New match.»: New, match"
    "said twice in a row: +40.389 «уведомление крестик, ряд 3, столбец 1. Вы 1 : 0 Компьютер.»")
# Not a transcript at all: refused, not passed.
expect(../screen_reader_verdict.cmake 2)

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
