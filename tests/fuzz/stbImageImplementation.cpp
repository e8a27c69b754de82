// The image decoder compiled into the fuzz targets, so the sanitizers see inside it: the same
// Debian header the shared library is built from.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
