# The valency frames of data/lexicon/valency.tsv, compiled into the core.
#
# Included by the top-level CMakeLists.txt after kavrel_core is defined: adds
# a build step that writes the frames into a source file of the build and
# compiles it into kavrel_core. Run as a script (cmake -P) the same file is
# that step: it reads LIST and writes OUTPUT.

include(${CMAKE_CURRENT_LIST_DIR}/../compiled_list.cmake)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  kavrel_compiled_list(${CMAKE_CURRENT_LIST_FILE} ${CMAKE_SOURCE_DIR}/data/lexicon/valency.tsv
                       ${CMAKE_BINARY_DIR}/generated/english_finnish/valency.cpp "Compiling the valency frames")
  return()
endif()

# Script mode: each row becomes {head, stems, preposition, case}, the
# Finnish letters in Windows-1252 (UTF-8 in the list); an adjective or a
# noun has no stems, nor has a row of a verb's own object ("object",
# "person", "receiver") with "-".
set(body "")
set(count 0)
kavrel_list_lines(${LIST} lines)
foreach(numbered IN LISTS lines)
  kavrel_numbered_line("${numbered}" line_number line)
  if(NOT line MATCHES "^([a-z\\\\x0-9EF\" ]+)\t(verb|adjective|noun)\t(-|[a-z\\\\x0-9EF\" ,]+)\t([a-z]+)\t(partitive|elative|inessive|adessive|ablative|allative|illative)$")
    message(FATAL_ERROR "${LIST}:${line_number}: not a Finnish word, verb, adjective or noun, its stems or -, an English preposition and a case, tabs between: ${line}")
  endif()
  set(head "${CMAKE_MATCH_1}")
  set(kind "${CMAKE_MATCH_2}")
  set(stems "${CMAKE_MATCH_3}")
  set(preposition "${CMAKE_MATCH_4}")
  set(case_name "${CMAKE_MATCH_5}")
  set(own_object FALSE)
  if(preposition STREQUAL "object" OR preposition STREQUAL "person" OR preposition STREQUAL "receiver")
    set(own_object TRUE)
  endif()
  if(own_object AND NOT kind STREQUAL "verb")
    message(FATAL_ERROR "${LIST}:${line_number}: only a verb has an object, a person or a receiver: ${line}")
  endif()
  if(preposition STREQUAL "receiver" AND NOT case_name STREQUAL "allative")
    message(FATAL_ERROR "${LIST}:${line_number}: the receiver is in the allative: ${line}")
  endif()
  if(own_object AND stems STREQUAL "-")
    set(stems "")
  elseif(own_object)
    set(stems ",${stems},")
  elseif(NOT kind STREQUAL "verb")
    if(NOT stems STREQUAL "-")
      message(FATAL_ERROR "${LIST}:${line_number}: an adjective or a noun takes - for its stems: ${line}")
    endif()
    set(stems "")
  elseif(stems STREQUAL "-")
    message(FATAL_ERROR "${LIST}:${line_number}: a verb needs the beginnings of its forms: ${line}")
  else()
    set(stems ",${stems},")
  endif()
  # The look-up of the frames takes a word's first letter for its head's:
  # each beginning shares it.
  string(SUBSTRING "${head}" 0 1 head_letter)
  string(REPLACE "," ";" stem_list "${stems}")
  foreach(stem IN LISTS stem_list)
    if(NOT stem STREQUAL "")
      string(SUBSTRING "${stem}" 0 1 stem_letter)
      if(NOT stem_letter STREQUAL head_letter)
        message(FATAL_ERROR "${LIST}:${line_number}: a beginning of the forms starts with another letter than the word: ${line}")
      endif()
    endif()
  endforeach()
  string(APPEND body "    {\"${head}\", \"${stems}\", \"${preposition}\", \"${case_name}\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Written by src/english_finnish/sentence_pass/valency.cmake from data/lexicon/valency.tsv: do not edit.\n#include \"english_finnish/sentence_pass/sentence_pass.h\"\n\nnamespace kv::sentence_pass {\n\nextern const Valency_Frame Valency_Frames[] = {\n${body}};\nextern const long Valency_Frame_Count = ${count};\n\n}  // namespace kv::sentence_pass\n")
