# The projectile range test runs the demo level of content/.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
