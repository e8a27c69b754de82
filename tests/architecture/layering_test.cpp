// The platform layer never includes the game: engine/ may include only engine/ and libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(Layering, EngineNeverIncludesGameCode) {
    const fs::path root = fs::path(PROJECT_SOURCE_DIR) / "engine";
    std::string offenders;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.rfind("#include", 0) == 0 && line.find("\"src/") != std::string::npos)
                offenders +=
                    entry.path().string() + ":" + std::to_string(number) + ": " + line + "\n";
        }
    }
    EXPECT_EQ(offenders, "");
}
