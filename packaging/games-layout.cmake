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
