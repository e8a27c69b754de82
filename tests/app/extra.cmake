# The scripted demo played twice in one data folder gives the same journal.
if(TARGET game_demo)
  add_test(NAME demo_runs_alike_in_its_data_folder
           COMMAND ${CMAKE_COMMAND} -DDEMO=$<TARGET_FILE:game_demo>
                   "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -DWORK=${TEST_DATA_ROOT}/demo_runs_alike
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/app/demoRunsAlike.cmake)
  set_tests_properties(demo_runs_alike_in_its_data_folder PROPERTIES TIMEOUT 900)
endif()
