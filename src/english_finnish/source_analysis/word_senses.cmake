# The verb senses of data/lexicon/word-senses.tsv, compiled into the core.
#
# Included by the top-level CMakeLists.txt after kavrel_core is defined: adds
# a build step that writes the rows into a source file of the build and
# compiles it into kavrel_core. Run as a script (cmake -P) the same file is
# that step: it reads LIST and writes OUTPUT.

include(${CMAKE_CURRENT_LIST_DIR}/../compiled_list.cmake)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  kavrel_compiled_list(${CMAKE_CURRENT_LIST_FILE} ${CMAKE_SOURCE_DIR}/data/lexicon/word-senses.tsv
                       ${CMAKE_BINARY_DIR}/generated/english_finnish/word_senses.cpp
                       "Compiling the word senses by what follows")
  return()
endif()

# Script mode: each row becomes {verb (a phrasal verb: its two words), " what follows ", finnish}, the
# Finnish letters in Windows-1252 (UTF-8 in the list).
set(body "")
set(count 0)
kavrel_list_lines(${LIST} lines)
foreach(numbered IN LISTS lines)
  kavrel_numbered_line("${numbered}" line_number line)
  if(NOT line MATCHES "^([a-z]+|[a-z]+ [a-z]+)\t([-<>a-z'+*=^ ]+)\t([a-z\\\\x0-9EF\"]+[a-z\\\\x0-9EF\" ]*(:[0-9])?)$")
    message(FATAL_ERROR "${LIST}:${line_number}: not an English verb (or a phrasal verb), what follows it and a Finnish verb, tabs between: ${line}")
  endif()
  string(APPEND body "    {\"${CMAKE_MATCH_1}\", \" ${CMAKE_MATCH_2} \", \"${CMAKE_MATCH_3}\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Written by src/english_finnish/source_analysis/word_senses.cmake from data/lexicon/word-senses.tsv: do not edit.\n#include \"english_finnish/source_analysis/source_analysis.h\"\n\nnamespace kv {\n\nextern const Word_Sense_Row Word_Sense_Rows[] = {\n${body}};\nextern const long Word_Sense_Row_Count = ${count};\n\n}  // namespace kv\n")
