# The profile-guided build of the core (g++, optimised builds): a first build
# of the harness with the compiler's branch counters (in the folder training/
# of the build) translates the training texts both ways (train.sh), and the
# core of this build is compiled with the counts it wrote. The rules test
# their conditions word by word, most of them rarely true: laid out by the
# counts, the code that running text takes sits together and its branches
# are predicted: Finnish to English takes about a quarter less processor time.
#
# The counts are matched to the objects by their paths below each build
# folder, so both builds compile the same sources with the same options.
set(KAVREL_TRAINING_DIR ${CMAKE_BINARY_DIR}/training)
set(KAVREL_PROFILE_DIR ${CMAKE_BINARY_DIR}/profile)
set(KAVREL_TRAINING_HARNESS ${KAVREL_TRAINING_DIR}/kavrel/kavrel-translate)

# The first build runs as one step of this one, so it is given the
# processors itself.
cmake_host_system_information(RESULT kavrel_processors QUERY NUMBER_OF_LOGICAL_CORES)

include(ExternalProject)
ExternalProject_Add(kavrel_training
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${KAVREL_TRAINING_DIR}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
             -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
             "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS} -fprofile-generate=${KAVREL_PROFILE_DIR} -fprofile-prefix-path=${KAVREL_TRAINING_DIR} -fprofile-update=prefer-atomic"
             -DKAVREL_PROFILE_GUIDED=OFF -DKAVREL_BUILD_DATA=OFF -DKAVREL_BUILD_TESTS=OFF
             -DKAVREL_BUILD_UI=OFF -DKAVREL_GROUPED_CORE=${KAVREL_GROUPED_CORE}
             -DKAVREL_PRECOMPILED_HEADERS=${KAVREL_PRECOMPILED_HEADERS}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${KAVREL_TRAINING_DIR} --target kavrel-translate
                --parallel ${kavrel_processors}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${KAVREL_TRAINING_HARNESS}
  INSTALL_COMMAND "")

set(KAVREL_PROFILE_STAMP ${KAVREL_PROFILE_DIR}/trained)
set(KAVREL_TRAINING_SCRIPT ${CMAKE_SOURCE_DIR}/tools/profile/train.sh)
add_custom_command(
  OUTPUT ${KAVREL_PROFILE_STAMP}
  COMMAND bash ${KAVREL_TRAINING_SCRIPT} ${KAVREL_TRAINING_HARNESS} ${KAVREL_OUTPUT_DIR}
          ${KAVREL_PROFILE_DIR} ${CMAKE_SOURCE_DIR} ${KAVREL_PROFILE_STAMP}
  DEPENDS ${KAVREL_TRAINING_HARNESS} ${KAVREL_TRAINING_SCRIPT}
          ${CMAKE_SOURCE_DIR}/data/settings/help_fi.txt ${CMAKE_SOURCE_DIR}/data/settings/help_en.txt
          ${CMAKE_SOURCE_DIR}/tests/cli/data/everyday_pairs.tsv
          ${CMAKE_SOURCE_DIR}/tests/cli/data/english_finnish_sentences.tsv
          kavrel_training kavrel_dictionaries kavrel_settings
  COMMENT "Translating the training texts with the counting harness"
  VERBATIM)
add_custom_target(kavrel_profile DEPENDS ${KAVREL_PROFILE_STAMP})
add_dependencies(kavrel_core kavrel_profile)
# Code that the training texts never ran stays optimised as it would be
# without counts (-fprofile-partial-training); a function whose counts no
# longer fit its source (a source changed while the build ran) is compiled
# without them, with a warning.
target_compile_options(kavrel_core PRIVATE -fprofile-use=${KAVREL_PROFILE_DIR}
                       -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-partial-training
                       -Wno-missing-profile -Wno-error=coverage-mismatch)
