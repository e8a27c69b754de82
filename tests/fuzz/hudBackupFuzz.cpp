// Fuzz target for the HUD customization's backup file ("hud_customization_backup.txt"): any text
// parses to two finite numbers or is refused, and two numbers written back parse the same.
#include <cmath>
#include <cstdio>

#include "src/mobile/settings/HUDCustomizationManager.h"
#include "tests/fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    float s = 0, a = 0;
    std::string parts;
    if (!HUDCustomizationManager::parseBackup(fuzz::text(data, size), s, a, &parts)) return 0;
    if (!std::isfinite(s) || !std::isfinite(a)) __builtin_trap();
    char line[64];
    std::snprintf(line, sizeof line, "%.9g|%.9g", s, a);
    float s2 = 0, a2 = 0;
    if (!HUDCustomizationManager::parseBackup(line, s2, a2) || s2 != s || a2 != a) __builtin_trap();
    return 0;
}
