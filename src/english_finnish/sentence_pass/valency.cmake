# The valency frames of data/lexicon/valency.tsv, compiled into the core.
#
# Included by the top-level CMakeLists.txt after kavrel_core is defined: adds
# a build step that writes the frames into a source file of the build and
# compiles it into kavrel_core. Run as a script (cmake -P) the same file is
# that step: it reads LIST and writes OUTPUT.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(list ${CMAKE_SOURCE_DIR}/data/lexicon/valency.tsv)
  set(output ${CMAKE_BINARY_DIR}/generated/english_finnish/valency.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DOUTPUT=${output} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${list} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Compiling the valency frames"
    VERBATIM)
  target_sources(kavrel_core PRIVATE ${output})
  return()
endif()

# Script mode: each row becomes {head, stems, preposition, case}, the
# Finnish letters in Windows-1252 (UTF-8 in the list); an adjective has no
# stems.
set(body "")
set(count 0)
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
  if(NOT line MATCHES "^([a-z\\\\x0-9EF\" ]+)\t(verb|adjective)\t(-|[a-z\\\\x0-9EF\" ,]+)\t([a-z]+)\t(elative|inessive|adessive|ablative|allative|illative)$")
    message(FATAL_ERROR "${LIST}:${line_number}: not a Finnish word, verb or adjective, its stems or -, an English preposition and a case, tabs between: ${line}")
  endif()
  set(stems "${CMAKE_MATCH_3}")
  if(CMAKE_MATCH_2 STREQUAL "adjective")
    if(NOT stems STREQUAL "-")
      message(FATAL_ERROR "${LIST}:${line_number}: an adjective takes - for its stems: ${line}")
    endif()
    set(stems "")
  elseif(stems STREQUAL "-")
    message(FATAL_ERROR "${LIST}:${line_number}: a verb needs the beginnings of its forms: ${line}")
  else()
    set(stems ",${stems},")
  endif()
  string(APPEND body "    {\"${CMAKE_MATCH_1}\", \"${stems}\", \"${CMAKE_MATCH_4}\", \"${CMAKE_MATCH_5}\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Written by src/english_finnish/sentence_pass/valency.cmake from data/lexicon/valency.tsv: do not edit.\n#include \"english_finnish/sentence_pass/sentence_pass.h\"\n\nnamespace kv::sentence_pass {\n\nextern const Valency_Frame Valency_Frames[] = {\n${body}};\nextern const long Valency_Frame_Count = ${count};\n\n}  // namespace kv::sentence_pass\n")
