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
# The page is given a time later than anything built so far, so the build sees it changed
# without waiting for the clock to pass the file times' whole second.
string(TIMESTAMP now "%s" UTC)
math(EXPR later "${now} + 10")
execute_process(COMMAND touch -d "@${later}" ${pages}/tips.html RESULT_VARIABLE touched)
if(NOT touched EQUAL 0)
    message(FATAL_ERROR "could not set the page's time")
endif()
build_help(changed)
if(NOT changed MATCHES "Compiling the help collection")
    message(FATAL_ERROR "changing a page did not rebuild the help:\n${changed}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "help rebuilt after a page changed, and only then")
