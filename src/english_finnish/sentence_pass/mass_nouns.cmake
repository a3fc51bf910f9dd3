# The mass nouns of data/lexicon/mass-nouns.tsv, compiled into the core.
#
# Included by the top-level CMakeLists.txt after kavrel_core is defined: adds
# a build step that writes the list into a source file of the build and
# compiles it into kavrel_core. Run as a script (cmake -P) the same file is
# that step: it reads LIST and writes OUTPUT.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(list ${CMAKE_SOURCE_DIR}/data/lexicon/mass-nouns.tsv)
  set(output ${CMAKE_BINARY_DIR}/generated/english_finnish/mass_nouns.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DOUTPUT=${output} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${list} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Compiling the mass nouns"
    VERBATIM)
  target_sources(kavrel_core PRIVATE ${output})
  return()
endif()

# Script mode: the pairs become "*english#finnish*english#finnish*", the
# Finnish letters in Windows-1252 (UTF-8 in the list).
set(body "    \"*\"\n")
set(line_number 0)
file(READ ${LIST} whole)
string(REPLACE "\r" "" whole "${whole}")
string(REPLACE ";" "\\;" whole "${whole}")
string(REPLACE "\n" ";" lines "${whole}")
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  # The Finnish letters a and o with dots, as their Windows-1252 codes; the
  # blank string after each ends the escape before a following letter.
  string(REPLACE "ä" "\\xE4\" \"" line "${line}")
  string(REPLACE "ö" "\\xF6\" \"" line "${line}")
  if(NOT line MATCHES "^([a-z]+)\t([a-z\\\\x0-9EF\" ]+)$")
    message(FATAL_ERROR "${LIST}:${line_number}: not an English and a Finnish word in lower case, a tab between: ${line}")
  endif()
  string(APPEND body "    \"${CMAKE_MATCH_1}#${CMAKE_MATCH_2}*\"\n")
endforeach()
file(WRITE ${OUTPUT} "// Written by src/english_finnish/sentence_pass/mass_nouns.cmake from data/lexicon/mass-nouns.tsv: do not edit.\n#include \"english_finnish/sentence_pass/sentence_pass.h\"\n\nnamespace kv::sentence_pass {\n\nextern const char Mass_Nouns[] =\n${body}    ;\n\n}  // namespace kv::sentence_pass\n")
