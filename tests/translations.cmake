# Fails when a translation ships half done: runs lupdate over the sources
# into a copy of each translation file, then lrelease on the copy, and
# fails on a Russian text that is new, unfinished, untranslated or whose
# source has vanished, and on an English plural left without its forms.
# Usage: cmake -DLUPDATE=<lupdate> -DLRELEASE=<lrelease> -DSOURCE_DIR=<top>
#              -DSOURCES=<file listing the translated sources, one a line>
#              -DWORK_DIR=<scratch> -P translations.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")

foreach(language ru en)
    set(ts ${WORK_DIR}/veltiro_${language}.ts)
    file(COPY_FILE ${SOURCE_DIR}/translations/veltiro_${language}.ts ${ts})
    execute_process(COMMAND ${LUPDATE} -locations none @${SOURCES} -ts ${ts}
                    OUTPUT_VARIABLE lupdate_out ERROR_VARIABLE lupdate_out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(APPEND failures "lupdate failed for ${language}:\n${lupdate_out}\n")
        continue()
    endif()
    execute_process(COMMAND ${LRELEASE} ${ts} -qm ${WORK_DIR}/veltiro_${language}.qm
                    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
    file(READ ${ts} contents)
    string(REGEX MATCHALL "type=\"(vanished|obsolete)\"" gone "${contents}")
    list(LENGTH gone gone_count)
    if(language STREQUAL ru)
        if(NOT status EQUAL 0 OR report MATCHES "[1-9][0-9]* unfinished" OR report MATCHES "untranslated"
           OR NOT gone_count EQUAL 0 OR lupdate_out MATCHES "[1-9][0-9]* new")
            string(APPEND failures "The Russian translation is not complete "
                   "(${gone_count} vanished; run the update_translations target and translate):\n"
                   "${lupdate_out}${report}\n")
        endif()
    else()
        # English is the source language: only its plural forms are translated.
        string(REGEX MATCHALL "<message numerus=\"yes\">[^<]*<source>[^<]*</source>[^<]*<translation type=\"unfinished\">"
               unfinished_plurals "${contents}")
        list(LENGTH unfinished_plurals plural_count)
        if(NOT plural_count EQUAL 0)
            string(APPEND failures "${plural_count} English plural form(s) are not filled in.\n")
        endif()
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
