# The save benchmark times game code: the game library stands in for an engine area.
add_library(engine_save INTERFACE)
target_link_libraries(engine_save INTERFACE game)
