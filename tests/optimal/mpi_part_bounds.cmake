# The part bounds shared among two ranks of MPI print the figures of one rank and write a proof
# that holds: three parts of Quaddig's 0123, 300 sets a second guess.
#   cmake -DTOOL=quaddig_optimal_mpi -DMPIEXEC=mpirun -DWORK=dir -P mpi_part_bounds.cmake
set(bounds quaddig --part-bounds 300 --parts 2:0,2:1,3:0 --threads 1)
set(launch ${MPIEXEC} --oversubscribe)
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(user STREQUAL "0")
    # Open MPI refuses to run as root unless told; CI runs the tests as root.
    list(APPEND launch --allow-run-as-root)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_bounds ranks output)
    execute_process(COMMAND ${launch} -np ${ranks} ${TOOL} ${bounds} ${ARGN}
                    OUTPUT_VARIABLE printed ERROR_VARIABLE progress RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ranks} ranks failed (${status}):\n${progress}")
    endif()
    # The last line tells the time; the figures are the lines before it.
    string(REGEX REPLACE ", in [0-9]+ s.*" "" printed "${printed}")
    set(${output} "${printed}" PARENT_SCOPE)
endfunction()

run_bounds(1 one)
run_bounds(2 two --proof ${WORK}/two.proof --checkpoint ${WORK}/two.checkpoint)
if(NOT one STREQUAL two)
    message(FATAL_ERROR "two ranks printed\n${two}\none rank\n${one}")
endif()
foreach(settled "answer 2:1, 72 codes: exactly 240 guesses" "answer 3:0, 24 codes: exactly 73 guesses")
    string(FIND "${two}" "${settled}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "two ranks did not print \"${settled}\":\n${two}")
    endif()
endforeach()

execute_process(COMMAND ${launch} -np 1 ${TOOL} --check ${WORK}/two.proof
                OUTPUT_VARIABLE checked RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the proof of two ranks is refused:\n${checked}")
endif()
string(FIND "${checked}" "answer 2:1, 72 codes: exactly 240 guesses (bound and tree)" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the proof does not prove the part of 72 codes:\n${checked}")
endif()
