// Mesa's software rasteriser keeps a few allocations of its compiler for the life of the
// process; the leak checker is told about them so that our own leaks still fail the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:swrast_dri\nleak:libgallium\nleak:libEGL_mesa\nleak:libglapi\n"
           "leak:libGLX_mesa\nleak:libX11\nleak:libxcb\n";
}
