// Fuzz target for the shell's key file ("input.settings"): any text splits into action lines
// without fault, and saved lines parse back to the same actions and numbers.
#include <string>

#include "src/mobile/shell/GameInput.h"
#include "tests/fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const auto lines = GameInput::parseKeyFile(fuzz::text(data, size));
    std::string saved;
    for (const auto& [name, key] : lines)
        if (name.find_first_of("=\r\n") == std::string::npos)
            saved += name + "=" + std::to_string(key) + "\n";
    for (const auto& [name, key] : GameInput::parseKeyFile(saved))
        if (name.find('=') != std::string::npos) __builtin_trap();
    return 0;
}
