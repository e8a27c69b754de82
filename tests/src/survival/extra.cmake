#The survival tests run the demo level with its survival area.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
