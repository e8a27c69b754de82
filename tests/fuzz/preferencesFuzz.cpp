// Fuzz target for the preferences file: any content loads (values, or a warning and the file
// kept aside) without a crash, and what the store then saves reads back.
#include <filesystem>

#include "engine/io/preferences.h"
#include "tests/fuzz/fuzzSupport.h"

using engine::Preferences;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    static const std::string folder = [] {
        const std::string f = fuzz::scratchFolder() + "/preferences";
        std::filesystem::create_directories(f);
        Preferences::setFolder(f);
        return f;
    }();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fuzz::writeScratch("preferences/" + std::string(Preferences::fileName), data, size);
    Preferences::reload();
    (void)Preferences::getInt("saveNumber");
    (void)Preferences::getString("language");
    Preferences::setInt("fuzz", 1);
    Preferences::save();
    Preferences::reload();
    if (Preferences::getInt("fuzz") != 1) __builtin_trap();
    return 0;
}
