# The built-in copy of the interface messages of both languages, written from
# the sources of the settings file (data/settings/messages_*.txt) into the
# build and compiled into the windows' library, so that the window keeps its
# captions when "Kavrel.mph" is missing or damaged.
if(EXISTS /usr/bin/python3 AND NOT Python3_EXECUTABLE)
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(KAVREL_MESSAGES_CPP ${CMAKE_BINARY_DIR}/generated/built_in_messages.cpp)
add_custom_command(
  OUTPUT ${KAVREL_MESSAGES_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/settings/write_settings.py
          --data ${CMAKE_SOURCE_DIR}/data/settings --messages-cpp ${KAVREL_MESSAGES_CPP}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/settings/write_settings.py
          ${CMAKE_SOURCE_DIR}/data/settings/messages_en.txt ${CMAKE_SOURCE_DIR}/data/settings/messages_fi.txt
  COMMENT "Writing the built-in copy of the interface messages"
  VERBATIM)
target_sources(kavrel_ui PRIVATE ${KAVREL_MESSAGES_CPP})
