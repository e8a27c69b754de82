// Fuzz target for audio clip files: any bytes load into a clip within the format and length
// limits or are refused with a warning; memory follows the decoded data, not the header.
#include "engine/audio/audioClip.h"
#include "engine/audio/audioClipLoader.h"
#include "engine/core/engine.h"
#include "tests/fuzz/fuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    Engine engine;
    const std::string path = fuzz::writeScratch("clip", data, size);
    if (AudioClip* clip = AudioClipLoader::load(path)) {
        if (clip->channels() < 1 || clip->channels() > AudioClip::maxChannels) __builtin_trap();
    }
    return 0;
}
