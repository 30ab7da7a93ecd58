# Runs lupdate over a copy of each translation, as `make translations` runs it over the files
# themselves but keeping what the sources no longer hold, and fails when the copy holds a text
# without a finished translation, an empty one, or a translation whose text the sources no longer
# hold: lupdate's unfinished and obsolete texts.
#
# cmake -DLUPDATE=<lupdate> -DSOURCES=<files> -DINCLUDE_DIRECTORY=<folder> -DTRANSLATIONS=<.ts files>
#       -DENGLISH_TRANSLATION=<.ts file> -DLUPDATE_OPTIONS=<options> -DWORK_DIRECTORY=<folder>
#       -P check_translations.cmake

file(REMOVE_RECURSE ${WORK_DIRECTORY})
file(MAKE_DIRECTORY ${WORK_DIRECTORY})
list(REMOVE_ITEM LUPDATE_OPTIONS -no-obsolete)

# The source texts of the messages in `text` that are unfinished, obsolete or empty.
function(messages_left_to_translate text out_var)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "</message>" ";" messages "${text}")
    set(left "")
    foreach(message IN LISTS messages)
        if(NOT message MATCHES "<source>")
            continue()
        endif()
        if(message MATCHES "type=\"(unfinished|obsolete|vanished)\"" OR message MATCHES "<translation></translation>"
           OR message MATCHES "<numerusform></numerusform>")
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            string(REPLACE "<semicolon>" ";" source "${CMAKE_MATCH_1}")
            list(APPEND left "  ${source}")
        endif()
    endforeach()
    set(${out_var} "${left}" PARENT_SCOPE)
endfunction()

set(report "")
foreach(translation IN LISTS TRANSLATIONS ENGLISH_TRANSLATION)
    get_filename_component(name ${translation} NAME)
    set(copy ${WORK_DIRECTORY}/${name})
    file(COPY_FILE ${translation} ${copy})
    set(options ${LUPDATE_OPTIONS})
    if(translation STREQUAL ENGLISH_TRANSLATION)
        list(APPEND options -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} ${options} -I ${INCLUDE_DIRECTORY} ${SOURCES} -ts ${copy}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ ${copy} text)
    messages_left_to_translate("${text}" left)
    list(LENGTH left count)
    if(count GREATER 0)
        list(JOIN left "\n" texts)
        string(APPEND report "${name}: ${count} text(s) unfinished or obsolete:\n${texts}\n")
    endif()
endforeach()

if(report)
    message(FATAL_ERROR "${report}"
        "Bring the translations up to date with `make translations`, then translate what is unfinished "
        "in Qt Linguist (docs/translating.md).")
endif()
message(STATUS "Every translation is complete and up to date.")
