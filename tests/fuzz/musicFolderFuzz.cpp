// Fuzz target for the user's music folder: a file of any name and any bytes dropped into it is
// either listed and loaded as a song named after itself or left out with a warning; the list
// is always marked loaded once every file was tried, and nothing outside the folder is read.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audioClip.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "src/core/managers/gameManager.h"
#include "src/devices/songsManager.h"
#include "tests/fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    if (size < 1) return 0;
    namespace fs = std::filesystem;
    // The first byte is the length of the file name, taken from the bytes after it; the rest is
    // the file's content. Names keep only what a folder entry can hold.
    const std::size_t nameLength = std::min<std::size_t>(data[0], size - 1);
    std::string name;
    for (std::size_t i = 1; i <= nameLength; ++i)
        if (data[i] != '/' && data[i] != 0) name += static_cast<char>(data[i]);
    if (name.empty() || name == "." || name == "..") name = "song";
    name += (data[0] & 1) ? ".wav" : ".ogg";
    const fs::path folder = fs::path(fuzz::scratchFolder()) / "music";
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1 + nameLength),
                  static_cast<std::streamsize>(size - 1 - nameLength));
    }
    engine::Engine engine;
    engine::SceneObject::create("Game Manager").addComponent<gameManager>();
    auto& manager = engine::SceneObject::create("Songs Manager").addComponent<songsManager>();
    manager.absolutePathBuild = folder.string();
    engine.runFrames(3);
    if (!manager.allSongsLoaded()) __builtin_trap();
    const auto& songs = *manager.getSongsList();
    if (songs.size() > 1) __builtin_trap();
    for (const auto& song : songs)
        if (!song.clip || song.clip->name() != name) __builtin_trap();
    return 0;
}
