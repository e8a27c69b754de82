// A named audio source, kept in lists by character and vehicle managers and looked up by exact
// name.
#pragma once

#include <string>

#include "src/prelude.h"

struct audioSourceInfo {
    std::string audioSourceName;
    Ref<AudioSource> audioSource;
};
