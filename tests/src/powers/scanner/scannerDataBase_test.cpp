// The scanner database: scanned elements are appended to "dataBase.txt" with position numbers,
// a second recording waits for a removal, removals take the entry with the element's number,
// a corrupt file reads as empty with a warning and is kept aside before a rewrite, and the scan
// callbacks run only when scene data bound some.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "src/powers/scanner/scanElementInfo.h"
#include "tests/support/sceneFixture.h"

namespace fs = std::filesystem;

namespace {

class ScannerDataBase : public testing_support::SceneFixture {
  protected:
    std::string folder, previous;

    void SetUp() override {
        folder = fs::temp_directory_path().string() + "/scan_db_" + std::to_string(::getpid());
        fs::remove_all(folder);
        fs::create_directories(folder);
        previous = engine::Application::persistentDataPath();
        engine::Application::setPersistentDataPath(folder);
    }
    void TearDown() override {
        engine::Application::setPersistentDataPath(previous);
        fs::remove_all(folder);
    }
    scanElementInfo& element(const char* name, const char* info) {
        auto& e = objectWith<scanElementInfo>(name);
        e.dataObject.name = name;
        e.dataObject.info = info;
        return e;
    }
    std::vector<scanElementInfo::elementInfo> fileList() {
        return scanElementInfo::parseDataBase(
                   engine::Files::readAll(scanElementInfo::dataBasePath()).value_or(""))
            .value_or(std::vector<scanElementInfo::elementInfo>{});
    }
};

TEST_F(ScannerDataBase, ElementsAreNumberedInTheOrderTheyAreRecorded) {
    auto& crate = element("Crate", "A supply crate");
    auto& drone = element("Drone", "A scout drone");
    EXPECT_TRUE(crate.getList().empty());
    crate.saveElement();
    drone.saveElement();
    EXPECT_EQ(crate.dataObject.id, 1);
    EXPECT_EQ(drone.dataObject.id, 2);
    EXPECT_TRUE(crate.objectScanned);

    const auto list = fileList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Crate");
    EXPECT_EQ(list[0].info, "A supply crate");
    EXPECT_EQ(list[1].id, 2);

    // A second recording of the same element waits for its removal.
    crate.saveElement();
    EXPECT_EQ(fileList().size(), 2u);
}

TEST_F(ScannerDataBase, ANumberFreedByARemovalIsNotHandedToASecondEntry) {
    auto& a = element("A", "first");
    auto& b = element("B", "second");
    auto& c = element("C", "third");
    a.saveElement();
    b.saveElement();
    a.removeELement();
    EXPECT_FALSE(a.objectScanned);
    EXPECT_EQ(a.dataObject.id, 0);
    c.saveElement();
    // The count alone would give 2, the number B still carries.
    EXPECT_EQ(c.dataObject.id, 3);
    b.removeELement();
    const auto list = fileList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "C");
}

TEST_F(ScannerDataBase, RemovingAnElementTheFileDoesNotListChangesNothing) {
    auto& a = element("A", "first");
    auto& stranger = element("Stranger", "never recorded");
    a.saveElement();
    const auto before = engine::Files::readAll(scanElementInfo::dataBasePath());
    stranger.dataObject.id = 7;
    stranger.removeELement();
    EXPECT_EQ(stranger.dataObject.id, 7);
    EXPECT_EQ(engine::Files::readAll(scanElementInfo::dataBasePath()), before);
}

TEST_F(ScannerDataBase, ACorruptFileReadsAsEmptyAndIsKeptAsideBeforeARewrite) {
    const std::string path = scanElementInfo::dataBasePath();
    std::ofstream(path, std::ios::binary) << "not a list of scanned elements";
    auto& a = element("A", "first");
    EXPECT_TRUE(a.getList().empty());
    EXPECT_TRUE(log.contains("WARNING: The scanner database " + path +
                             " is not a list of scanned elements (offset 0: SerializedStreamHeader: "
                             "the stream does not start with a header record); it counts as empty"))
        << testing::PrintToString(log.messages());
    a.saveElement();
    EXPECT_EQ(a.dataObject.id, 1);
    ASSERT_EQ(fileList().size(), 1u);
    std::ifstream kept(path + ".damaged");
    std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "not a list of scanned elements");
}

TEST_F(ScannerDataBase, TheListPrintsOneLinePerEntryWhenAsked) {
    auto& a = element("A", "first info");
    a.showDebugPrint = true;
    a.saveElement();
    EXPECT_TRUE(log.contains("1 first info"));
}

TEST_F(ScannerDataBase, AScanFiresItsCallbacksOnlyWhenSceneDataBoundSome) {
    auto& a = element("A", "first");
    int fired = 0;
    a.useEventFunction = true;
    a.eventFunction.addListener([&] { ++fired; });
    a.scanObject();
    EXPECT_TRUE(a.isScanned());
    EXPECT_EQ(fired, 0);
    // Bound in scene data: recording the element in the database on a completed scan.
    a.eventFunction.addPersistentListener(a, &scanElementInfo::saveElement);
    a.scanObject();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(fileList().size(), 1u);
}

}  // namespace
