# Runs Qt's help generator quietly: its progress report is shown only when it fails.
#   cmake -DGENERATOR=... -DPROJECT=... -DOUTPUT=... -P generate.cmake
execute_process(COMMAND ${GENERATOR} ${PROJECT} -o ${OUTPUT} -s
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "qhelpgenerator failed (${status}):\n${log}")
endif()
