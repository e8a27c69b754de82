// Fuzz target for the TrueType reader: any bytes are refused or measured without reading
// outside the file. Build with clang -fsanitize=fuzzer,address (tools/fuzz-font.sh).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/ui/trueTypeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::TrueTypeFont font;
    std::string error;
    if (font.load(std::span<const std::uint8_t>(data, size), error)) {
        font.measureWidth("Hello, W\xC3\xB6rld \xE2\x82\xAC\n\xF0\x9F\x98\x80 iW", 16);
        for (std::uint32_t cp : {0u, 32u, 65u, 0xFFFFu, 0x10FFFFu}) font.advance(cp, 12);
        font.lineHeight(16);
        engine::TrueTypeFont::Atlas atlas;
        font.bakeAscii(14, atlas);
        const std::uint32_t wide[] = {0x416u, 0x44Fu, 0x2014u, 0xFFFDu, 0x10FFFFu, 0x110000u};
        font.bakeGlyphs(14, wide, atlas);
    }
    return 0;
}
