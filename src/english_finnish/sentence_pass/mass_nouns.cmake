# The mass nouns of data/lexicon/mass-nouns.tsv, compiled into the core.
#
# Included by the top-level CMakeLists.txt after kavrel_core is defined: adds
# a build step that writes the list into a source file of the build and
# compiles it into kavrel_core. Run as a script (cmake -P) the same file is
# that step: it reads LIST and writes OUTPUT.

include(${CMAKE_CURRENT_LIST_DIR}/../compiled_list.cmake)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  kavrel_compiled_list(${CMAKE_CURRENT_LIST_FILE} ${CMAKE_SOURCE_DIR}/data/lexicon/mass-nouns.tsv
                       ${CMAKE_BINARY_DIR}/generated/english_finnish/mass_nouns.cpp "Compiling the mass nouns")
  return()
endif()

# Script mode: the pairs become "*english#finnish*english#finnish*", the
# Finnish letters in Windows-1252 (UTF-8 in the list).
set(body "    \"*\"\n")
kavrel_list_lines(${LIST} lines)
foreach(numbered IN LISTS lines)
  kavrel_numbered_line("${numbered}" line_number line)
  if(NOT line MATCHES "^([a-z]+)\t([a-z\\\\x0-9EF\" ]+)$")
    message(FATAL_ERROR "${LIST}:${line_number}: not an English and a Finnish word in lower case, a tab between: ${line}")
  endif()
  string(APPEND body "    \"${CMAKE_MATCH_1}#${CMAKE_MATCH_2}*\"\n")
endforeach()
file(WRITE ${OUTPUT} "// Written by src/english_finnish/sentence_pass/mass_nouns.cmake from data/lexicon/mass-nouns.tsv: do not edit.\n#include \"english_finnish/sentence_pass/sentence_pass.h\"\n\nnamespace kv::sentence_pass {\n\nextern const char Mass_Nouns[] =\n${body}    ;\n\n}  // namespace kv::sentence_pass\n")
