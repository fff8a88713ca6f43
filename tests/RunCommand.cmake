# For the scripts that drive a build of their own (cmake -P): runs a command, stops the
# test with its output if it fails, and leaves its standard output in `out`.
function(run)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "failed (${rc}): ${command}\n${stdout}\n${stderr}")
    endif()
    set(out "${stdout}" PARENT_SCOPE)
endfunction()
