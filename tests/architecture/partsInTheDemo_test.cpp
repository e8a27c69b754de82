// The table of the game's components in the demo (docs/parts-in-the-demo.md) stays true to the
// code: every component of src/ (a class on engine::Behaviour) has one row naming its header, no
// row names a class that is not there, and a row that says where the demo places a component, or
// that it is placed nowhere, agrees with what content/ and app/ add.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

using classAndHeader = std::pair<std::string, std::string>;

const fs::path root = fs::path(PROJECT_SOURCE_DIR);

// Calls `each(line, file)` for every line of the files below `folder` with one of `extensions`.
template <typename Each>
void forEachLine(const std::string& folder, const std::set<std::string>& extensions, Each each) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file() || !extensions.count(entry.path().extension().string()))
            continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) each(line, file);
    }
}

// The components of src/: each class declared on engine::Behaviour, with its header. Two classes
// of one name in two namespaces are two components.
std::set<classAndHeader> components() {
    static const std::regex declaration(
        R"(^(class|struct) ([A-Za-z_]\w*) (final )?: public (engine::)?Behaviour\b)");
    std::set<classAndHeader> found;
    std::smatch match;
    forEachLine("src", {".h"}, [&](const std::string& line, const std::string& file) {
        if (std::regex_search(line, match, declaration)) found.insert({match[2].str(), file});
    });
    return found;
}

struct row {
    std::string kind;
    int line = 0;
};

// The table's rows: "| `name` | `header` | kind | ... |", by class and header. A second row for
// the same class and header is reported in `duplicates`.
std::map<classAndHeader, row> tableRows(std::string& duplicates) {
    static const std::regex tableRow(R"(^\| `([A-Za-z_]\w*)` \| `([^`]+)` \| (\w+) \|)");
    std::map<classAndHeader, row> rows;
    std::ifstream in(root / "docs/parts-in-the-demo.md");
    std::string line;
    int number = 0;
    std::smatch match;
    while (std::getline(in, line)) {
        ++number;
        if (!std::regex_search(line, match, tableRow)) continue;
        const classAndHeader key{match[1].str(), match[2].str()};
        if (!rows.emplace(key, row{match[3].str(), number}).second)
            duplicates += "line " + std::to_string(number) + ": " + key.first + "\n";
    }
    return rows;
}

// The classes the demo places (its content/ and its program, app/): those it adds to an object,
// and those a class of its own derives from (the demo places its own kind of them).
std::set<std::string> placedByContent() {
    // A class whose name a C function shares (`clock`) is named with its class key.
    static const std::regex added(R"((addComponent|getOrAddComponent|AddComponent)<\s*)"
                                  R"((?:class\s+|struct\s+)?(::)?(\w+::)*(\w+)\s*>)");
    static const std::regex derived(R"((class|struct) \w+( final)? : public (\w+::)*(\w+))");
    std::set<std::string> placed;
    const auto scan = [&](const std::string& line, const std::string&) {
        const bool adds = line.find("Component<") != std::string::npos;
        if (!adds && line.find(": public") == std::string::npos) return;
        const std::regex& pattern = adds ? added : derived;
        for (auto m = std::sregex_iterator(line.begin(), line.end(), pattern);
             m != std::sregex_iterator(); ++m)
            placed.insert((*m)[4].str());
        if (adds && line.find(": public") != std::string::npos) {
            std::smatch match;
            if (std::regex_search(line, match, derived)) placed.insert(match[4].str());
        }
    };
    forEachLine("content", {".h", ".cpp"}, scan);
    forEachLine("app", {".h", ".cpp"}, scan);
    return placed;
}

const std::set<std::string> kinds = {"placed", "made", "data", "tool", "base", "nowhere"};

}  // namespace

TEST(PartsInTheDemo, EveryComponentHasOneRowAndEveryRowAComponent) {
    std::string duplicates;
    const std::map<classAndHeader, row> rows = tableRows(duplicates);
    ASSERT_FALSE(rows.empty()) << "docs/parts-in-the-demo.md has no table rows";
    const std::set<classAndHeader> code = components();

    std::string missing, gone, unknownKind;
    for (const classAndHeader& component : code)
        if (!rows.count(component)) missing += component.first + " (" + component.second + ")\n";
    for (const auto& [key, r] : rows) {
        if (!code.count(key))
            gone += "line " + std::to_string(r.line) + ": " + key.first + " (" + key.second + ")\n";
        if (!kinds.count(r.kind))
            unknownKind +=
                "line " + std::to_string(r.line) + ": " + key.first + " is \"" + r.kind + "\"\n";
    }
    EXPECT_EQ(missing, "") << "components without a row: say where the demo places each, or why "
                              "it is placed nowhere";
    EXPECT_EQ(gone, "") << "rows of classes that are not in that header (gone, renamed or moved)";
    EXPECT_EQ(duplicates, "") << "components with more than one row";
    EXPECT_EQ(unknownKind, "") << "a row's kind is one of placed, made, data, tool, base, nowhere";
}

TEST(PartsInTheDemo, PlacedAndNowhereRowsAgreeWithContent) {
    std::string duplicates;
    const std::map<classAndHeader, row> rows = tableRows(duplicates);
    const std::set<std::string> placed = placedByContent();
    ASSERT_FALSE(placed.empty());

    std::string placedNoMore, placedNow;
    for (const auto& [key, r] : rows) {
        const std::string where = "line " + std::to_string(r.line) + ": " + key.first + "\n";
        if (r.kind == "placed" && !placed.count(key.first)) placedNoMore += where;
        if (r.kind == "nowhere" && placed.count(key.first)) placedNow += where;
    }
    EXPECT_EQ(placedNoMore, "")
        << "rows that say where the demo places a component content/ and app/ "
           "no longer add: say where it is now, or why it is placed nowhere";
    EXPECT_EQ(placedNow, "")
        << "rows that say \"nowhere\" for a component content/ or app/ now adds: say "
           "where it is placed (and take it off the README's \"Not shown in "
           "the demo\")";
}
