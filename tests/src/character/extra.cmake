# The demo level test runs the scenes and templates of content/.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
