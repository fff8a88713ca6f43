# Runs the README's sample and checks that it ends well and prints what the README says it
# prints: the reply to the node-creation request, then that the unserved request got none.
#
# Run with cmake -P and: SAMPLE, the sample program.
execute_process(COMMAND "${SAMPLE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the README's sample failed (${rc}):\n${out}\n${err}")
endif()
set(expected "Ret: 1ErrorInfo: created talkerDataLen: 0\nno reply\n")
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the README's sample printed\n${out}\nexpected\n${expected}")
endif()
