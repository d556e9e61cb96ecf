# Checks that changing a help page rebuilds the help collection, and that an unchanged one
# does not. It works on a copy of the pages in a build folder of its own, so neither the
# checkout nor the suite's build folder is touched.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P rebuild_check.cmake
set(pages ${WORK_DIR}/text)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${SOURCE_DIR}/help/text/ DESTINATION ${pages})

execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -DTUMBLET_HELP_TEXT_DIR=${pages}
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the check's build failed:\n${log}")
endif()

function(build_help out)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target tumblet_help_collection
                    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "building the help failed:\n${log}")
    endif()
    set(${out} "${log}" PARENT_SCOPE)
endfunction()

build_help(first)
build_help(unchanged)
if(unchanged MATCHES "Compiling the help collection")
    message(FATAL_ERROR "the help was compiled again although nothing changed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
file(TOUCH ${pages}/tips.html)
build_help(changed)
if(NOT changed MATCHES "Compiling the help collection")
    message(FATAL_ERROR "changing a page did not rebuild the help:\n${changed}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "help rebuilt after a page changed, and only then")
