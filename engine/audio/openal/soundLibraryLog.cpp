#include "engine/audio/openal/soundLibraryLog.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

// ALSA's error handler type (snd_lib_error_handler_t); the library is reached by name, so the
// build needs no ALSA headers and a machine without ALSA loses nothing.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SoundLibraryLog::quiet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (std::getenv("ALSOFT_LOGLEVEL")) return;
        // Read by OpenAL Soft as it starts, on its first call: 0 prints nothing.
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        // The same library OpenAL loads later (a second load hands back this one), kept loaded
        // so that the handler stays in place.
        if (void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL))
            if (auto set = reinterpret_cast<SetAlsaErrorHandler>(
                    ::dlsym(alsa, "snd_lib_error_set_handler")))
                set(dropAlsaMessage);
    });
}

}  // namespace engine
