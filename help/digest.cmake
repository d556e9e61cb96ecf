# Writes the header that records the help collection's two files by their SHA-256 digests, so
# the program opens only the help it was built with.
#   cmake -DINDEX=....qhc -DPAGES=....qch -DOUTPUT=CollectionDigest.h -P digest.cmake
file(SHA256 ${INDEX} index)
file(SHA256 ${PAGES} pages)
set(text "#pragma once\n// Made by the build from the help collection it compiled.\nnamespace CollectionDigest {\n")
string(APPEND text "constexpr char Index[] = \"${index}\";\nconstexpr char Pages[] = \"${pages}\";\n}\n")
# Written only when it changes, so an unchanged help rebuilds nothing.
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
