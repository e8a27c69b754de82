// Reads one domain's translation table: comma-separated text with the keys in column 0 and one
// column per language, the language columns named in the header row, every title in double
// quotes and the titles separated by a comma alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace QRN::Localization {

class localizationFileLoader {
  public:
    // The whole table text; empty when nothing was loaded.
    std::string mainFileText;
    bool textLoaded = false;

    // Reads the table: in packed mode the packed text asset of that name in the assets'
    // "localization" folder, otherwise the file at `filePath`. A byte-order mark is not part of
    // the text. A missing source leaves the text empty.
    void loadFile(const std::string& filePath, bool useResourcesPath);
    // Sets the table text directly (a table built in memory).
    void loadText(std::string_view text);

    // The table's texts for one language, key to text, or nothing when no header title holds
    // the language name. The header splits only at `","` (an unquoted header is one title);
    // the first title after the key column, from the left, that contains the name (exactly,
    // case sensitive) is the language column. Rows end at every line feed; a row splits at the
    // commas outside quotes; a field loses its leading blanks and quotes and its trailing
    // carriage returns and quotes, nothing more. The first row of a key wins; rows without a
    // field for the column are skipped.
    std::optional<std::unordered_map<std::string, std::string>> GetDictionaryValues(
        const std::string& languageName) const;

    // Where packed tables live among the assets.
    static constexpr const char* packedFolder = "localization/";
};

}  // namespace QRN::Localization
