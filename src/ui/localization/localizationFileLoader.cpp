#include "src/ui/localization/localizationFileLoader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

namespace QRN::Localization {

namespace {

// UTF-8 is read as it is; a UTF-16 text (named by its byte-order mark) is converted to UTF-8.
std::string decodeText(const std::string& raw) {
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
            for (size_t i = 2; i + 1 < raw.size(); i += 2) {
                const auto lo = static_cast<unsigned char>(raw[little ? i : i + 1]);
                const auto hi = static_cast<unsigned char>(raw[little ? i + 1 : i]);
                char32_t unit = static_cast<char32_t>(hi << 8 | lo);
                if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < raw.size()) {
                    const auto lo2 = static_cast<unsigned char>(raw[little ? i + 2 : i + 3]);
                    const auto hi2 = static_cast<unsigned char>(raw[little ? i + 3 : i + 2]);
                    const char32_t low = static_cast<char32_t>(hi2 << 8 | lo2);
                    if (low >= 0xDC00 && low < 0xE000) {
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

// The table grammar that stored tables are written against: rows end at every line feed (a
// quoted field cannot hold one), the header splits only at `","`, a data row at every comma
// followed by an even number of quotes up to the row's end (a quoted comma does not split), and
// a field loses only its leading blanks and quotes and its trailing carriage returns and quotes.
// Nothing else is unescaped: a doubled quote inside a field stays doubled.
std::vector<std::string_view> splitRows(std::string_view text) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            rows.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return rows;
}

std::vector<std::string_view> splitHeader(std::string_view row) {
    std::vector<std::string_view> titles;
    size_t start = 0;
    for (size_t at = row.find("\",\""); at != std::string_view::npos;
         at = row.find("\",\"", start)) {
        titles.push_back(row.substr(start, at - start));
        start = at + 3;
    }
    titles.push_back(row.substr(start));
    return titles;
}

// Walks the row from its end, counting the quotes behind each comma.
std::vector<std::string_view> splitDataRow(std::string_view row) {
    std::vector<std::string_view> fields;
    size_t end = row.size();
    size_t quotesAfter = 0;
    for (size_t i = row.size(); i-- > 0;) {
        if (row[i] == '"') {
            ++quotesAfter;
        } else if (row[i] == ',' && quotesAfter % 2 == 0) {
            fields.push_back(row.substr(i + 1, end - i - 1));
            end = i;
        }
    }
    fields.push_back(row.substr(0, end));
    std::reverse(fields.begin(), fields.end());
    return fields;
}

std::string trimField(std::string_view field) {
    size_t start = 0, end = field.size();
    while (start < end && (field[start] == ' ' || field[start] == '\t' || field[start] == '"'))
        ++start;
    while (end > start && (field[end - 1] == '\r' || field[end - 1] == '"')) --end;
    return std::string(field.substr(start, end - start));
}

}  // namespace

void localizationFileLoader::loadFile(const std::string& filePath, bool useResourcesPath) {
    std::optional<std::string> raw = useResourcesPath
                                         ? engine::Assets::readText(packedFolder + filePath)
                                         : engine::Files::readAll(filePath);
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
    const std::vector<std::string_view> rows = splitRows(mainFileText);
    // The key column's title is never examined; the first language title from the left that
    // holds the name, exactly and case-sensitively, is the column.
    const std::vector<std::string_view> header = splitHeader(rows[0]);
    size_t column = 0;
    for (size_t i = 1; i < header.size() && column == 0; ++i)
        if (header[i].find(languageName) != std::string_view::npos) column = i;
    if (column == 0) return std::nullopt;

    std::unordered_map<std::string, std::string> map;
    for (size_t r = 1; r < rows.size(); ++r) {
        // An odd number of quotes cannot be split as written (a quote left open, or a line
        // feed inside a quoted text); the row is still read as far as it goes.
        if (std::count(rows[r].begin(), rows[r].end(), '"') % 2 != 0)
            engine::Debug::logWarning("WARNING: localization table line " + std::to_string(r + 1) +
                                      " has an unmatched quote; its texts may be cut wrongly");
        const std::vector<std::string_view> fields = splitDataRow(rows[r]);
        if (fields.size() <= column) continue;
        map.emplace(trimField(fields[0]), trimField(fields[column]));
    }
    return map;
}

}  // namespace QRN::Localization
