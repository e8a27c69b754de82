// A data folder of one test's own, for the tests that save: an empty folder under the system's
// temp folder, named for the fixture, the process and the test, where the game's persistent data
// path and the preferences point, the preferences starting with no keys. It is removed when the
// helper goes, or, inside a scene fixture, once the fixture's engine has gone down after it (see
// lateFolderRemoval.h). Header-only: the support library does not link the file and preferences
// layer.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "tests/support/lateFolderRemoval.h"

namespace testing_support {

class TestSaveFolder {
  public:
    // `prefix` names the fixture's folders ("save_test" gives save_test_<pid>_<test>).
    explicit TestSaveFolder(const std::string& prefix) : path_(folderFor(prefix)) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
        engine::Application::setPersistentDataPath(path_);
        engine::Preferences::setFolder(path_);
        engine::Preferences::deleteAll();
    }
    ~TestSaveFolder() {
        LateFolderRemoval::schedule([path = path_] {
            // The defaults first, so that a later write does not bring the folder back.
            const std::string inside = path + "/";
            if (engine::Preferences::filePath().starts_with(inside))
                engine::Preferences::setFolder("");
            if ((engine::Application::persistentDataPath() + "/").starts_with(inside))
                engine::Application::setPersistentDataPath("");
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        });
    }
    TestSaveFolder(const TestSaveFolder&) = delete;
    TestSaveFolder& operator=(const TestSaveFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;

    static std::string folderFor(const std::string& prefix) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's name holds a slash ("Case/0"), which must not open a subfolder.
        std::string name = test ? test->name() : "no_test";
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::temp_directory_path().string() + "/" + prefix + "_" +
               std::to_string(::getpid()) + "_" + name;
    }
};

}  // namespace testing_support
