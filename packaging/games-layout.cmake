# Run by CPack before it packs: Debian keeps games in /usr/games, so the package moves the
# program there from the bin folder every other install uses. The program finds its help one
# folder up from its own, which holds for both.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/tumblet")
foreach(program IN LISTS programs)
    get_filename_component(bin "${program}" DIRECTORY)
    get_filename_component(prefix "${bin}" DIRECTORY)
    file(MAKE_DIRECTORY "${prefix}/games")
    file(RENAME "${program}" "${prefix}/games/tumblet")
    file(GLOB left "${bin}/*")
    if(NOT left)
        file(REMOVE_RECURSE "${bin}")
    endif()
endforeach()
# Stripped as Debian strips a program: without the compiler's notes and comments either.
file(GLOB_RECURSE packaged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/tumblet")
foreach(program IN LISTS packaged)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded "${program}"
                    RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
        message(FATAL_ERROR "could not strip ${program}")
    endif()
endforeach()
