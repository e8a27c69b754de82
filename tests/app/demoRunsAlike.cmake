# Runs the scripted demo twice in one data folder and compares the journals: the second run
# must play as the first, whatever the first left in the folder (its saves, its preferences, a
# load it asked for), and neither may write into the user's home. A folder holding a player's
# saves is refused and left as it is.
#   cmake -DDEMO=<game_demo> -DWORK=<folder> [-DEMULATOR=<emulator>] -P demoRunsAlike.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
set(ENV{HOME} ${WORK}/home)
set(ENV{XDG_DATA_HOME} "")
set(ENV{ENGINE_DATA_PATH} "")
set(ENV{ENGINE_AD_APP_KEY} demo-stand-in)
set(data ${WORK}/demo-data)

function(run_demo out)
  execute_process(COMMAND ${EMULATOR} ${DEMO} --level compound --frames 120 --data-path ${data}
                  RESULT_VARIABLE result OUTPUT_VARIABLE journal ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the demo failed (${result}):\n${journal}${log}")
  endif()
  set(${out} "${journal}" PARENT_SCOPE)
endfunction()

run_demo(first)
string(FIND "${first}" "data folder: ${data} (made fresh for this run)" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the journal does not name the data folder:\n${first}")
endif()
# What a whole first run leaves: the compound's scene elements saved, a load of slot 3 asked for.
file(WRITE "${data}/Save/Scene Elements 3-01.txt" "left by an earlier run")
file(WRITE ${data}/preferences.json "{\"loadingGame\":1,\"saveNumber\":2}")
run_demo(second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the second run's journal differs from the first's:\n--- first\n${first}"
                      "--- second\n${second}")
endif()
if(EXISTS "${data}/Save/Scene Elements 3-01.txt")
  message(FATAL_ERROR "the second run did not empty its data folder first")
endif()
file(GLOB written LIST_DIRECTORIES true ${WORK}/home/* ${WORK}/home/.*)
if(written)
  message(FATAL_ERROR "the demo wrote into the home folder: ${written}")
endif()

# A player's folder: refused, its save untouched.
file(WRITE "${WORK}/player/Save/Save 1.txt" "the player's own save")
execute_process(COMMAND ${EMULATOR} ${DEMO} --level compound --frames 5 --data-path ${WORK}/player
                RESULT_VARIABLE result OUTPUT_VARIABLE journal ERROR_VARIABLE log)
string(FIND "${log}" "holds files that no scripted run left" refused)
if(result EQUAL 0 OR refused EQUAL -1)
  message(FATAL_ERROR "a player's folder was not refused (${result}):\n${journal}${log}")
endif()
file(READ "${WORK}/player/Save/Save 1.txt" kept)
if(NOT kept STREQUAL "the player's own save")
  message(FATAL_ERROR "the player's save was changed")
endif()
file(REMOVE_RECURSE ${WORK})
