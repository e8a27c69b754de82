# The leak checker's exit scan can crash inside the software OpenGL driver's thread-local
# storage (a sanitizer runtime fault that comes and goes with the program's layout, seen as
# "Tracer caught signal 11" after every test passed). The GL tests keep AddressSanitizer's
# memory checks but leave out the exit-time leak scan; every other program keeps it.
set(TEST_PROPERTIES PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
