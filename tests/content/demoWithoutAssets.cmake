# Runs the demo with an assets folder that does not exist: it must name the missing file and
# the folder searched, and exit non-zero instead of running a level whose player never moves.
#   cmake -DDEMO=<game_demo> [-DEMULATOR=<emulator>] -P demoWithoutAssets.cmake
# (a cross-built demo runs in the emulator the build names)
set(ENV{ENGINE_ASSETS_PATH} "/nonexistent/assets")
execute_process(COMMAND ${EMULATOR} ${DEMO} --frames 5 RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the demo exited with 0 without its assets:\n${out}${err}")
endif()
set(expected "'animation/locomotion.controller.json' was not found in the assets folder /nonexistent/assets")
string(FIND "${err}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the demo did not name the missing file and folder:\n${err}")
endif()
string(FIND "${out}" "ran " ran)
if(NOT ran EQUAL -1)
  message(FATAL_ERROR "the demo ran the level without its assets:\n${out}")
endif()
