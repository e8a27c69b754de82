# The fuzz targets' entry points built as ordinary test programs (no fuzzing engine), which
# replay every kept input under the build's sanitizers: the seeds of corpus/<corpus>/ and, in
# regressions/<target>/, every input that once crashed, hung or over-allocated a reader (each
# named by the reader and what it did). One test per file, labelled with its program's name
# and "test_fuzz"; TIMEOUT is the time bound per file, so a reader gone slow again fails.
set(FUZZ_REPLAY_DIR ${CMAKE_CURRENT_LIST_DIR})
find_package(nlohmann_json 3 REQUIRED)
find_package(Freetype REQUIRED)
find_library(FUZZ_REPLAY_STB_LIBRARY NAMES stb REQUIRED)

function(fuzz_replay target)
  cmake_parse_arguments(R "" "CORPUS;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT R_CORPUS)
    set(R_CORPUS ${target})
  endif()
  if(NOT R_TIMEOUT)
    set(R_TIMEOUT 30)
  endif()
  # Under an emulator (the arm64 suite runs in qemu) a file takes many times its native time: the
  # bound stays a bound on a reader gone quadratic, not on the emulator's speed.
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    math(EXPR R_TIMEOUT "${R_TIMEOUT} * 20")
  endif()
  file(GLOB corpus CONFIGURE_DEPENDS ${FUZZ_REPLAY_DIR}/corpus/${R_CORPUS}/*)
  file(GLOB regressions CONFIGURE_DEPENDS ${FUZZ_REPLAY_DIR}/regressions/${target}/*)
  # A target with no kept inputs yet builds nothing.
  if(NOT corpus AND NOT regressions)
    return()
  endif()
  set(name test_fuzz_${target})
  add_executable(${name} ${FUZZ_REPLAY_DIR}/${target}Fuzz.cpp ${FUZZ_REPLAY_DIR}/replayMain.cpp
    ${R_SOURCES} ${TEST_DATA_FOLDER_SRC})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE TEST_DATA_ROOT="${TEST_DATA_ROOT}")
  target_link_libraries(${name} PRIVATE ${R_DEPS})
  foreach(kind corpus regressions)
    foreach(input ${${kind}})
      get_filename_component(file ${input} NAME)
      add_test(NAME ${name}.${kind}.${file} COMMAND ${name} ${input})
      set_tests_properties(${name}.${kind}.${file} PROPERTIES TIMEOUT ${R_TIMEOUT}
        LABELS "${name};test_fuzz")
    endforeach()
  endforeach()
endfunction()

# Each file has 30 s (a program linking the game takes 1 s to start under the sanitizers, 5 s on
# a loaded machine), or 3 s for the JSON readers that were once quadratic on their kept inputs
# (3.6-3.9 s for a JSON object of 10,000 keys, under the sanitizers) and now take a tenth of one.
fuzz_replay(nrbfReader CORPUS nrbf DEPS engine_nrbf)
fuzz_replay(keyBinding CORPUS nrbf DEPS engine_nrbf)
fuzz_replay(saveReader CORPUS save DEPS engine_nrbf)
fuzz_replay(dialogSave DEPS engine_nrbf)
fuzz_replay(saveSlotLoad DEPS game)
# The course is built twice an input (before its save, and again by the load).
foreach(section stats weapons melee inventory missions skills travel sceneElements bank vendor
    appearance options)
  fuzz_replay(${section}Section TIMEOUT 60 DEPS game_content)
endforeach()
fuzz_replay(graphJson TIMEOUT 3 SOURCES ${PROJECT_SOURCE_DIR}/tools/nrbf/graphJson.cpp
  DEPS engine_nrbf engine_io nlohmann_json::nlohmann_json)
fuzz_replay(preferences DEPS engine_io)
fuzz_replay(fileSetJournal DEPS engine_io)
fuzz_replay(csvTable DEPS engine_io)
fuzz_replay(localizationTable DEPS game)
fuzz_replay(jsonRecord TIMEOUT 3 DEPS engine_io)
fuzz_replay(orderedJson DEPS engine_io)
fuzz_replay(optionsQuickSave TIMEOUT 3 DEPS engine_io)
fuzz_replay(phoneSettings DEPS engine_io)
fuzz_replay(rewardState DEPS game)
fuzz_replay(hudBackup DEPS game)
fuzz_replay(keyFile DEPS game)
fuzz_replay(scanDataBase DEPS game)
fuzz_replay(navMeshData DEPS engine_navigation)
fuzz_replay(animationAsset DEPS engine_animation)
fuzz_replay(skeletonFile DEPS engine_animation)
fuzz_replay(audioClip DEPS engine_audio)
# The image decoder compiled in, so the sanitizers see inside it.
fuzz_replay(imageCodec
  SOURCES ${PROJECT_SOURCE_DIR}/engine/render/imageCodec.cpp
    ${PROJECT_SOURCE_DIR}/engine/render/jpegStructure.cpp
    ${PROJECT_SOURCE_DIR}/engine/render/jpegDcRange.cpp ${FUZZ_REPLAY_DIR}/stbImageImplementation.cpp
  DEPS ${FUZZ_REPLAY_STB_LIBRARY})
fuzz_replay(fontReader SOURCES ${PROJECT_SOURCE_DIR}/engine/ui/trueTypeFont.cpp
  DEPS engine_core Freetype::Freetype)
fuzz_replay(musicFolder DEPS game)
