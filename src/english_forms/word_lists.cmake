# The word lists of data/english_forms, compiled into the core.
#
# Included by the top-level CMakeLists.txt after kavrel_core is defined: adds
# a build step that writes the lists into a source file of the build and
# compiles it into kavrel_core. Run as a script (cmake -P) the same file is
# that step: it reads the lists from LISTS_DIR and writes OUTPUT.

set(KAVREL_ENGLISH_FORMS_LISTS
    doubling_verbs single_l_verbs ing_keeps_e irregular_plurals plurals_in_oes plurals_ch_as_k)

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(lists_dir ${CMAKE_SOURCE_DIR}/data/english_forms)
  set(output ${CMAKE_BINARY_DIR}/generated/english_forms/word_lists.cpp)
  set(inputs)
  foreach(name ${KAVREL_ENGLISH_FORMS_LISTS})
    list(APPEND inputs ${lists_dir}/${name}.txt)
  endforeach()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DLISTS_DIR=${lists_dir} -DOUTPUT=${output}
            -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${inputs} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Compiling the English word-form lists"
    VERBATIM)
  target_sources(kavrel_core PRIVATE ${output})
  return()
endif()

# Script mode: one C++ string per list. A word list becomes " w1 w2 ... "
# (a blank before and after every word, for in_list); the plural pairs become
# "*singular#plural*singular#plural*".
set(code "// Written by src/english_forms/word_lists.cmake from data/english_forms: do not edit.\n")
string(APPEND code "#include \"engine/english_forms_lists.h\"\n\nnamespace kv::english_forms_lists {\n")
foreach(name ${KAVREL_ENGLISH_FORMS_LISTS})
  set(file ${LISTS_DIR}/${name}.txt)
  set(pairs FALSE)
  if(name STREQUAL "irregular_plurals")
    set(pairs TRUE)
  endif()
  if(pairs)
    set(body "    \"*\"\n")
  else()
    set(body "    \" \"\n")
  endif()
  set(line_number 0)
  file(READ ${file} whole)
  string(REPLACE "\r" "" whole "${whole}")
  string(REPLACE ";" "\\;" whole "${whole}")
  string(REPLACE "\n" ";" lines "${whole}")
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(pairs)
      if(NOT line MATCHES "^([a-z][a-z'-]*) +([a-z][a-z'-]*)$")
        message(FATAL_ERROR "${file}:${line_number}: not a singular and its plural in lower-case letters: ${line}")
      endif()
      string(APPEND body "    \"${CMAKE_MATCH_1}#${CMAKE_MATCH_2}*\"\n")
    else()
      if(NOT line MATCHES "^[a-z][a-z'-]*$")
        message(FATAL_ERROR "${file}:${line_number}: not one word in lower-case letters: ${line}")
      endif()
      string(APPEND body "    \"${line} \"\n")
    endif()
  endforeach()
  string(APPEND code "\nextern const char ${name}[] =\n${body}    ;\n")
endforeach()
string(APPEND code "\n}  // namespace kv::english_forms_lists\n")
file(WRITE ${OUTPUT} "${code}")
