# The helpers of the lists of data/lexicon that are compiled into the core
# (sentence_pass/mass_nouns.cmake, sentence_pass/valency.cmake,
# source_analysis/word_senses.cmake).
#
# kavrel_compiled_list(SCRIPT LIST OUTPUT COMMENT): a build step that runs
# SCRIPT as a script (cmake -P) to write the source file OUTPUT from LIST, and
# OUTPUT compiled into kavrel_core.
function(kavrel_compiled_list script list output comment)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list} -DOUTPUT=${output} -P ${script}
    DEPENDS ${list} ${script} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "${comment}"
    VERBATIM)
  target_sources(kavrel_core PRIVATE ${output})
endfunction()

# kavrel_list_lines(LIST VAR): the lines of LIST in the list VAR, each a
# pair "N|line" of its line number and its text, without the blank lines and
# the comments; the Finnish letters a and o with dots as their Windows-1252
# codes in a C string (the blank string after each ends the escape before a
# following letter).
function(kavrel_list_lines list var)
  set(result "")
  set(line_number 0)
  file(READ ${list} whole)
  string(REPLACE "\r" "" whole "${whole}")
  string(REPLACE ";" "\\;" whole "${whole}")
  string(REPLACE "\n" ";" lines "${whole}")
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REPLACE "ä" "\\xE4\" \"" line "${line}")
    string(REPLACE "ö" "\\xF6\" \"" line "${line}")
    list(APPEND result "${line_number}|${line}")
  endforeach()
  set(${var} "${result}" PARENT_SCOPE)
endfunction()

# kavrel_numbered_line(NUMBERED NUMBER_VAR LINE_VAR): a pair of
# kavrel_list_lines parted into its line number and its text.
function(kavrel_numbered_line numbered number_var line_var)
  string(REGEX REPLACE "\\|.*" "" number "${numbered}")
  string(REGEX REPLACE "^[0-9]+\\|" "" line "${numbered}")
  set(${number_var} "${number}" PARENT_SCOPE)
  set(${line_var} "${line}" PARENT_SCOPE)
endfunction()
