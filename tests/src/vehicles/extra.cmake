#The vehicle tests build their cars with the demo's car template.
target_link_libraries(${TEST_TARGET} PRIVATE game_content)
