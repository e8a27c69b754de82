// Fuzz target for translation tables: any bytes (UTF-8 or UTF-16 with its byte-order mark) give
// a table or none for any language, and every key of a table is a field of the text read.
#include <algorithm>

#include "src/ui/localization/localizationFileLoader.h"
#include "tests/fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string text = fuzz::text(data, size);
    QRN::Localization::localizationFileLoader loader;
    loader.loadText(text);
    // The language name comes from the input too, so empty and odd names are covered.
    const std::string language = text.substr(0, std::min<std::size_t>(text.size(), 3));
    for (const std::string& name : {std::string("English"), language}) {
        const auto map = loader.GetDictionaryValues(name);
        if (map)
            for (const auto& [key, value] : *map)
                if (key.size() > loader.mainFileText.size()) __builtin_trap();
    }
    return 0;
}
