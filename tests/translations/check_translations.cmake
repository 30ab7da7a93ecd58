# Runs lupdate over a copy of each translation, as `make translations` runs it over the files
# themselves but keeping what the sources no longer hold, and fails when a translation is stale:
# when lupdate finds texts of the sources that the file lacks, or texts of the file that the
# sources no longer hold (lupdate's new and obsolete texts). The complete translations, Russian
# and the English plural forms, fail too for any text without a finished translation.
#
# cmake -DLUPDATE=<lupdate> -DSOURCES=<files> -DINCLUDE_DIRECTORY=<folder> -DTRANSLATIONS=<.ts files>
#       -DENGLISH_TRANSLATION=<.ts file> -DCOMPLETE_LANGUAGES=<codes> -DLUPDATE_OPTIONS=<options>
#       -DWORK_DIRECTORY=<folder> -P check_translations.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIRECTORY})
file(MAKE_DIRECTORY ${WORK_DIRECTORY})
list(REMOVE_ITEM LUPDATE_OPTIONS -no-obsolete)

# The source texts of the messages in `text` that have no finished translation (unfinished or
# empty), and of those that are obsolete.
function(read_messages text unfinished_var obsolete_var)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "</message>" ";" messages "${text}")
    set(unfinished "")
    set(obsolete "")
    foreach(message IN LISTS messages)
        if(NOT message MATCHES "<source>([^<]*)</source>")
            continue()
        endif()
        string(REPLACE "<semicolon>" ";" source "  ${CMAKE_MATCH_1}")
        if(message MATCHES "type=\"(obsolete|vanished)\"")
            list(APPEND obsolete "${source}")
        elseif(message MATCHES "type=\"unfinished\"" OR message MATCHES "<translation></translation>"
               OR message MATCHES "<numerusform></numerusform>")
            list(APPEND unfinished "${source}")
        endif()
    endforeach()
    set(${unfinished_var} "${unfinished}" PARENT_SCOPE)
    set(${obsolete_var} "${obsolete}" PARENT_SCOPE)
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
    file(READ ${translation} text)
    read_messages("${text}" unfinished_before obsolete_before)
    file(READ ${copy} text)
    read_messages("${text}" unfinished obsolete)
    list(LENGTH unfinished_before unfinished_before_count)
    list(LENGTH unfinished unfinished_count)
    list(LENGTH obsolete obsolete_count)

    string(REGEX REPLACE "^quaddig_(.+)\\.ts$" "\\1" language ${name})
    if(language IN_LIST COMPLETE_LANGUAGES AND unfinished_count GREATER 0)
        list(JOIN unfinished "\n" texts)
        string(APPEND report "${name}: ${unfinished_count} text(s) without a finished translation:\n${texts}\n")
    elseif(unfinished_count GREATER unfinished_before_count)
        string(APPEND report "${name}: stale, the sources hold texts that it lacks\n")
    endif()
    if(obsolete_count GREATER 0)
        list(JOIN obsolete "\n" texts)
        string(APPEND report
               "${name}: ${obsolete_count} obsolete text(s), which the sources no longer hold:\n${texts}\n")
    endif()
endforeach()

if(report)
    message(FATAL_ERROR "${report}"
        "Bring the translations up to date with `make translations`, then translate what is unfinished "
        "in Qt Linguist (docs/translating.md).")
endif()
message(STATUS "Every translation is up to date, and every complete one is complete.")
