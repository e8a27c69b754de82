// Includes go one way: engine/ never includes the game (its code, its content or the demo
// program), and the headers of src/core, the floor the other subsystems stand on, include no
// other subsystem's header (a forward declaration serves a header that only names a class; its
// .cpp includes the class). The demo's content stands on floors, each including only the floors
// below it: the scene registry on top, the levels, the player's set-up, the characters, rigs,
// vehicles and weapons, and the scenes, menus, look and items every one of them shares. A level
// includes nothing of another (the levels' names live in the scenes), and in a level laid out on
// grounds a ground includes nothing of another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct includeLine {
    std::string file;  // relative to the project root
    int number = 0;
    std::string target;  // the included path as written
    std::string text;
};

// Every #include of a project path ("engine/...", "src/...", "content/...", "app/...",
// "tests/...") in the files below `folder` whose extension is one of `extensions`.
std::vector<includeLine> projectIncludes(const std::string& folder,
                                         const std::set<std::string>& extensions) {
    static const std::regex include(
        R"(^\s*#\s*include\s*["<]((engine|src|content|app|tests)/[^">]+)[">])");
    const fs::path root = fs::path(PROJECT_SOURCE_DIR);
    std::vector<includeLine> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file() || !extensions.count(entry.path().extension().string()))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        std::smatch match;
        while (std::getline(in, line)) {
            ++number;
            if (std::regex_search(line, match, include))
                found.push_back({fs::relative(entry.path(), root).generic_string(), number,
                                 match[1].str(), line});
        }
    }
    return found;
}

std::string where(const includeLine& i) {
    return i.file + ":" + std::to_string(i.number) + ": " + i.text + "\n";
}

// The subsystem group of a path under src/ ("src/save/system/x.h" -> "save"); empty for a file
// directly in src/ (the prelude), which every subsystem shares.
std::string groupOf(const std::string& path) {
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? "" : path.substr(first + 1, second - first - 1);
}

// The level of a path under content/levels/ ("content/levels/course/demoSave.h" -> "course");
// empty for a file that is no level's (the areas' driver beside the level folders).
std::string levelOf(const std::string& path) {
    static const std::string levels = "content/levels/";
    if (path.rfind(levels, 0) != 0) return "";
    const auto end = path.find('/', levels.size());
    return end == std::string::npos ? "" : path.substr(levels.size(), end - levels.size());
}

// The core headers that cannot do with a forward declaration, each with the reason: the class
// names a record nested in another subsystem's class (which needs that class's definition) or
// derives from another subsystem's class. An entry that is gone fails the test below, so the
// list only shrinks.
const std::map<std::pair<std::string, std::string>, std::string> coreIncludesKept = {
    {{"src/core/managers/gameManager.h", "src/save/system/saveGameSystem.h"},
     "its save list holds saveGameSystem::saveStationInfo records"},
    {{"src/core/utils/QRN_Utils.h", "src/progression/objectExperienceSystem.h"},
     "increaseStatsByList takes objectExperienceSystem::statInfo records"},
    {{"src/core/behaviours/detection/simpleLaserObjectDetectorSystem.h", "src/devices/laser.h"},
     "the detector is a laser beam: it derives from the devices' laser"},
};

}  // namespace

TEST(Layering, EngineNeverIncludesGameCode) {
    std::string offenders;
    for (const includeLine& i : projectIncludes("engine", {".h", ".cpp"}))
        for (const char* game : {"src/", "content/", "app/"})
            if (i.target.rfind(game, 0) == 0) offenders += where(i);
    EXPECT_EQ(offenders, "") << "the platform layer serves the game: the game's code, its content "
                                "and the demo program include engine/, never the other way";
}

TEST(Layering, CoreHeadersIncludeNoOtherSubsystem) {
    std::string offenders;
    std::set<std::pair<std::string, std::string>> keptSeen;
    for (const includeLine& i : projectIncludes("src/core", {".h"})) {
        if (i.target.rfind("src/", 0) != 0) continue;
        const std::string group = groupOf(i.target);
        if (group.empty() || group == "core") continue;
        if (coreIncludesKept.count({i.file, i.target})) {
            keptSeen.insert({i.file, i.target});
            continue;
        }
        offenders += where(i);
    }
    EXPECT_EQ(offenders, "") << "a core header includes another subsystem's header: declare the "
                                "class ahead and include it in the .cpp";
    std::string stale;
    for (const auto& [kept, reason] : coreIncludesKept)
        if (!keptSeen.count(kept))
            stale += kept.first + " no longer includes " + kept.second + "\n";
    EXPECT_EQ(stale, "") << "take the entry off the list of kept core includes";
}

// The content folder of a path ("content/player/playerHud.h" -> "player"); empty outside content/.
std::string contentFolderOf(const std::string& path) {
    static const std::string content = "content/";
    if (path.rfind(content, 0) != 0) return "";
    const auto end = path.find('/', content.size());
    return end == std::string::npos ? "" : path.substr(content.size(), end - content.size());
}

// The floors of content/, from the top: the game (the scene registry, which names every level),
// the levels, the player's set-up, what the levels and the player set out (characters, rigs,
// vehicles, weapons), and the floor every one of them stands on (the scenes, the menus and HUDs,
// the look, the items, the missions). The folders of one floor may include one another.
const std::map<std::string, int> kContentFloors = {
    {"game", 5},    {"levels", 4}, {"player", 3}, {"characters", 2}, {"rigs", 2},  {"vehicles", 2},
    {"weapons", 2}, {"scenes", 1}, {"ui", 1},     {"look", 1},       {"items", 1}, {"missions", 1},
};

// The ground of a file in a level's sub-folder ("content/levels/proving/lab/provingVault.h" ->
// "lab"); empty for a file at the top of its level's folder (the level, its kits) or outside
// the levels.
std::string groundOf(const std::string& path) {
    static const std::string levels = "content/levels/";
    if (path.rfind(levels, 0) != 0) return "";
    const auto level = path.find('/', levels.size());
    if (level == std::string::npos) return "";
    const auto ground = path.find('/', level + 1);
    return ground == std::string::npos ? "" : path.substr(level + 1, ground - level - 1);
}

TEST(Layering, ContentFloorsIncludeOnlyTheFloorsBelow) {
    std::string offenders, unknown;
    for (const includeLine& i : projectIncludes("content", {".h", ".cpp"})) {
        const std::string from = contentFolderOf(i.file), to = contentFolderOf(i.target);
        if (to.empty()) continue;
        if (!kContentFloors.count(from) || !kContentFloors.count(to)) {
            unknown += where(i);
            continue;
        }
        if (kContentFloors.at(to) > kContentFloors.at(from)) offenders += where(i);
    }
    EXPECT_EQ(offenders, "")
        << "a file of content/ includes a floor that stands on it: what both floors need moves "
           "down to the lower one, and what is built on a floor hands itself in from above";
    EXPECT_EQ(unknown, "") << "a folder of content/ with code has no floor: add it to the floors";
}

TEST(Layering, ALevelIncludesNoOtherLevel) {
    std::string offenders;
    for (const includeLine& i : projectIncludes("content/levels", {".h", ".cpp"})) {
        const std::string from = levelOf(i.file), to = levelOf(i.target);
        if (!to.empty() && to != from) offenders += where(i);
    }
    EXPECT_EQ(offenders, "") << "a level includes another level's file: the level a door or a "
                                "station sends the player to is named in scenes/levelNames.h, and "
                                "what both levels use belongs in player/, rigs/ or scenes/";
}

// A level laid out on grounds keeps each ground's stations in a folder of its own, and at its
// top the level and the kits its stations share. A ground's file includes the kits and its own
// ground's files, never another ground's; a kit includes no ground's file. The level's own file
// (`<level>Level.cpp`), which lists the stations, is the one that gathers them all.
TEST(Layering, AGroundIncludesNoOtherGround) {
    std::string offenders;
    for (const includeLine& i : projectIncludes("content/levels", {".h", ".cpp"})) {
        const std::string level = levelOf(i.file);
        if (level.empty() || levelOf(i.target) != level) continue;
        const std::string from = groundOf(i.file), to = groundOf(i.target);
        if (to.empty() || to == from) continue;
        if (from.empty() && i.file == "content/levels/" + level + "/" + level + "Level.cpp")
            continue;
        offenders += where(i);
    }
    EXPECT_EQ(offenders, "")
        << "a station includes another ground's file, or a kit a ground's: what stations of two "
           "grounds share belongs in the kit at the top of the level's folder";
}
