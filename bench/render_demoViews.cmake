# The demo views benchmark draws the demo level through the OpenGL backend.
target_link_libraries(bench_${stem} PRIVATE engine_render_gl game_content)
