# Checks that changing a help page rebuilds the help collection, and that an unchanged one
# does not. Run as: cmake -DBUILD_DIR=... -DPAGE=... -P rebuild_check.cmake
function(build_help out)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target tumblet_help_collection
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
file(TOUCH ${PAGE})
build_help(changed)
if(NOT changed MATCHES "Compiling the help collection")
    message(FATAL_ERROR "changing ${PAGE} did not rebuild the help:\n${changed}")
endif()
message(STATUS "help rebuilt after a page changed, and only then")
