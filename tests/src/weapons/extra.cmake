# The weapon tests build their weapons with the demo game's templates and run its demo level.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
