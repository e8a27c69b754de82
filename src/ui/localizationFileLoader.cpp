/*
 * Loads a localization table as UTF-8 text and builds a key-to-text map for one language from it.
 * Loading only stores the decoded text; the table is parsed anew on each GetDictionaryValues call,
 * so a caller that needs many lookups should keep the returned map. A load has to come first,
 * since textLoaded decides whether a lookup is tried at all.
 */
#include "src/ui/localizationFileLoader.h"

#include "engine/core/debug.h"
#include "engine/io/assets.h"
#include "engine/io/csvTable.h"
#include "engine/io/files.h"

namespace QRN::Localization {

namespace {

// UTF-8 is read as it is; a UTF-16 text (named by its byte-order mark) is converted to UTF-8.
std::string decodeText(const std::string& raw) {
    // Appends one code point as one to four UTF-8 bytes, the lead byte holding the top bits and
    // each later byte six more. U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
    auto utf8 = [](std::string& out, char32_t c) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    };
    if (raw.size() >= 3 && static_cast<unsigned char>(raw[0]) == 0xEF &&
        static_cast<unsigned char>(raw[1]) == 0xBB && static_cast<unsigned char>(raw[2]) == 0xBF)
        return raw.substr(3);
    if (raw.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(raw[0]), b1 = static_cast<unsigned char>(raw[1]);
        const bool little = b0 == 0xFF && b1 == 0xFE, big = b0 == 0xFE && b1 == 0xFF;
        if (little || big) {
            std::string out;
            // Starts behind the two-byte mark and reads whole pairs only, so an odd last byte is
            // dropped.
            for (size_t i = 2; i + 1 < raw.size(); i += 2) {
                const auto lo = static_cast<unsigned char>(raw[little ? i : i + 1]);
                const auto hi = static_cast<unsigned char>(raw[little ? i + 1 : i]);
                char32_t unit = static_cast<char32_t>(hi << 8 | lo);
                // A high surrogate is joined with the unit after it only if that unit is complete
                // and a low surrogate; otherwise the next unit is left to be read on its own.
                if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < raw.size()) {
                    const auto lo2 = static_cast<unsigned char>(raw[little ? i + 2 : i + 3]);
                    const auto hi2 = static_cast<unsigned char>(raw[little ? i + 3 : i + 2]);
                    const char32_t low = static_cast<char32_t>(hi2 << 8 | lo2);
                    if (low >= 0xDC00 && low < 0xE000) {
                        // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                        // 0x1F600. The extra step of i below skips the low half, which would
                        // otherwise be read again as a lone surrogate.
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                        i += 2;
                    }
                }
                if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;  // a lone surrogate
                utf8(out, unit);
            }
            return out;
        }
    }
    return raw;
}

// Leading blanks and a trailing carriage return are not part of a text; trailing blanks are.
std::string trimField(std::string field) {
    size_t start = 0;
    while (start < field.size() && (field[start] == ' ' || field[start] == '\t')) ++start;
    field.erase(0, start);
    while (!field.empty() && field.back() == '\r') field.pop_back();
    return field;
}

}  // namespace

void localizationFileLoader::loadFile(const std::string& filePath, bool useResourcesPath) {
    std::optional<std::string> raw = useResourcesPath
                                         ? engine::Assets::readText(packedFolder + filePath)
                                         : engine::Files::readAll(filePath);
    // A missing source and an empty file both leave the text empty; only textLoaded tells them
    // apart. A failed load also discards the table loaded before.
    mainFileText = raw ? decodeText(*raw) : std::string();
    textLoaded = raw.has_value();
}

void localizationFileLoader::loadText(std::string_view text) {
    mainFileText = decodeText(std::string(text));
    textLoaded = true;
}

std::optional<std::unordered_map<std::string, std::string>>
localizationFileLoader::GetDictionaryValues(const std::string& languageName) const {
    if (!textLoaded) {
        engine::Debug::logWarning(
            "WARNING: Dictionary not found when updating file, make sure to create a "
            "localization file before");
        return std::nullopt;
    }
    // Quoted fields may hold commas, line ends and doubled quotes; a damaged quote is reported
    // by the reader and the rest of the table is read as well as it can be.
    const engine::CsvTable table = engine::CsvTable::parse(mainFileText, "localization table");
    if (table.rows().empty()) return std::nullopt;
    const engine::CsvTable::Row& header = table.header();
    int column = -1;
    // A title matches when it contains the name, case-sensitively, so "English (UK)" serves
    // "English". The leftmost match wins, which makes column order matter when one title contains
    // another.
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i].find(languageName) != std::string::npos) {
            column = static_cast<int>(i);
            break;
        }
    if (column < 0) return std::nullopt;

    std::unordered_map<std::string, std::string> map;
    for (size_t r = 0; r < table.dataRowCount(); ++r) {
        const engine::CsvTable::Row& row = table.dataRow(r);
        // Skips rows too short to reach the language column. Since column is at least 0, a row
        // that passes also has a field 0 for the key.
        if (row.size() <= static_cast<size_t>(column)) continue;
        // emplace does not overwrite, so the first row of a repeated key wins. Keys are compared
        // after trimming, so " Play" and "Play" count as the same key.
        map.emplace(trimField(row[0]), trimField(row[column]));
    }
    return map;
}

}  // namespace QRN::Localization
