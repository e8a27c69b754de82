target_link_libraries(${TEST_TARGET} PRIVATE game_content test_level_snapshot)
if(TARGET game_demo)
  add_test(NAME demo_refuses_to_run_without_assets
           COMMAND ${CMAKE_COMMAND} -DDEMO=$<TARGET_FILE:game_demo>
                   "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/content/demoWithoutAssets.cmake)
  test_data_environment(data_env demo_refuses_to_run_without_assets)
  set_tests_properties(demo_refuses_to_run_without_assets PROPERTIES ENVIRONMENT "${data_env}")
endif()
# The whole scripted run (DemoMissionRun) plays every level under the sanitizers: on a loaded
# machine it takes longer than the suite's default limit (40 minutes on a machine loaded by other
# builds).
set(TEST_PROPERTIES PROPERTIES TIMEOUT 3600)
