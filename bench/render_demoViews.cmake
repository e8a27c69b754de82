# The renderer benchmarks draw through the OpenGL backend and run the demo level.
target_link_libraries(bench_render_glFrame PRIVATE engine_render_gl game_content)
