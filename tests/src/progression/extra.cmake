# The progression tests also run the demo level's progression area.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
