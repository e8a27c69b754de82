# The vehicle benchmarks drive the game's cars: "vehicles" is no engine area, so the name the
# loop above links stands for the game code and the demo content here.
add_library(engine_vehicles INTERFACE)
target_link_libraries(engine_vehicles INTERFACE game_content)
