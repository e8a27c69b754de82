// The key-binding file: written at the first start, read at the next, rewritten from the scene's
// table when damaged or stale, never read on a touch platform; proven against the real formatter.
#include <fstream>

#include "engine/io/files.h"
#include "engine/io/nrbf/nrbf.h"
#include "tests/engine/nrbf/gameRecords.h"
#include "tests/engine/nrbf/testFiles.h"
#include "tests/src/input/inputScene.h"

using engine::KeyCode;

namespace {

void writeStored(const std::string& path, const std::vector<nrbftest::multiAxes>& groups) {
    auto bytes = engine::nrbf::write(groups);
    ASSERT_TRUE(bytes);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    nrbftest::writeFile(path, bytes.value());
}

std::vector<nrbftest::multiAxes> readStored(const std::string& path) {
    auto groups = engine::nrbf::read<std::vector<nrbftest::multiAxes>>(nrbftest::readFile(path));
    EXPECT_TRUE(groups) << (groups ? "" : groups.error().text());
    return groups ? groups.value() : std::vector<nrbftest::multiAxes>{};
}

nrbftest::Axes stored(const std::string& name, int key, int pad) {
    nrbftest::Axes a;
    a.Name = name;
    a.actionEnabled = true;
    a.key = key;
    a.keyButton = engine::keyCodeName(static_cast<KeyCode>(key));
    a.joystickButton = pad;
    return a;
}

// Makes every slot of the list object `listId` refer to its first entry, `count` times.
void shareFirstEntry(engine::nrbf::Graph& graph, std::int32_t listId, int count) {
    engine::nrbf::Object* list = graph.find(listId);
    engine::nrbf::Object* items = graph.find(list->values[0].referenceId());
    const engine::nrbf::Value first = items->values[0];
    items->values.assign(count, first);
    items->array->lengths = {count};
    list->values[1] = engine::nrbf::Value::ofInt32(count);
}

// 5,000 groups that are all one group of 5,000 actions that are all one action: a file of tens
// of kilobytes that reads as 25 million actions.
std::string expandingBindingFile() {
    std::vector<nrbftest::multiAxes> one{{"Movements", true, {stored("Jump", 98, 1)}, true}};
    engine::nrbf::Graph graph = engine::nrbf::toGraph(one);
    const engine::nrbf::Object* top = graph.root();
    const engine::nrbf::Object* topItems = graph.find(top->values[0].referenceId());
    const engine::nrbf::Object* group = graph.find(topItems->values[0].referenceId());
    std::int32_t axesList = 0;
    for (const engine::nrbf::Value& v : group->values)
        if (v.isReference())
            if (const auto* o = graph.find(v.referenceId());
                o && o->kind == engine::nrbf::ObjectKind::Class)
                axesList = v.referenceId();
    shareFirstEntry(graph, axesList, 5000);
    shareFirstEntry(graph, graph.rootId, 5000);
    auto bytes = engine::nrbf::Writer::write(graph);
    EXPECT_TRUE(bytes);
    return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(InputScene, FirstStartWritesTheSceneTableInTheRecordShape) {
    buildLevel([](inputManager& m) { m.multiAxesList[1].currentlyActive = false; });
    step(1);
    auto groups = readStored(bindingFilePath());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].axesName, "Movements");
    EXPECT_TRUE(groups[1].currentlyActive);  // written as active
    ASSERT_EQ(groups[0].axes.size(), 2u);
    EXPECT_EQ(groups[0].axes[0].Name, "Jump");
    EXPECT_EQ(groups[0].axes[0].key, 32);
    EXPECT_EQ(groups[0].axes[0].keyButton, "Space");
    EXPECT_EQ(groups[0].axes[1].joystickButton, 15);
    EXPECT_FALSE(groups[0].axes[0].touchButtonName.has_value());
    EXPECT_TRUE(log.contains("Current Input Saved in Input File 3-01.txt"));

    if (!nrbftest::monoPeer()) GTEST_SKIP() << "mono is not installed";
    const std::string dump = nrbftest::monoDump(nrbftest::readFile(bindingFilePath()), "bindings");
    EXPECT_EQ(dump.find("FAILED"), std::string::npos) << dump;
    EXPECT_NE(dump.find("keyButton: String \"Space\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("joystickButton: Int32 15"), std::string::npos) << dump;
}

TEST_F(InputScene, SecondStartReadsTheRebindingBack) {
    writeStored(bindingFilePath(),
                {{"Movements", true, {stored("Jump", 98, 1), stored("Fire", 102, 15)}, true},
                 {"Camera", true, {stored("Aim", 324, 10)}, true}});
    buildLevel();
    step(1);
    EXPECT_EQ(table->multiAxesList[0].axes[0].key, KeyCode::B);
    EXPECT_EQ(table->multiAxesList[0].axes[0].keyButton, "B");
    EXPECT_EQ(table->multiAxesList[0].axes[0].joystickButton, inputManager::joystickButtons::B);
    passInitialWait();
    scripted().pressKey(KeyCode::B);
    step(1);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"jump"}));
}

TEST_F(InputScene, DamagedOrForeignFilesFallBackToTheSceneTable) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    auto good = engine::nrbf::write(
        std::vector<nrbftest::multiAxes>{{"Movements", true, {stored("Jump", 98, 1)}, true}});
    ASSERT_TRUE(good);
    std::string truncated(good.value().begin(), good.value().begin() + good.value().size() / 2);
    auto other = engine::nrbf::write(std::vector<nrbftest::elementInfo>{{}});
    const Case cases[] = {
        {"garbage", "not a binding file"},
        {"truncated", truncated},
        {"other record kind", std::string(other.value().begin(), other.value().end())},
        {"empty", ""}};
    auto& manager = objectWith<gameManager>("Game Manager");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(folder / "Input");
        engine::Files::writeAtomic(bindingFilePath(), c.bytes);
        log.clear();
        SceneObject& holder = object(c.name);
        holder.setActive(false);
        auto* m = &holder.addComponent<inputManager>();
        m->multiAxesList = sceneTable();
        m->mainGameManager = &manager;
        m->checkInputManagerElementsOnStart();
        EXPECT_EQ(m->multiAxesList[0].axes[0].key, KeyCode::Space);
        bool warned = false;
        for (const std::string& line : log.messages())
            warned = warned || line.rfind("WARNING: The key-binding file " + bindingFilePath() +
                                              " could not be read (",
                                          0) == 0;
        EXPECT_TRUE(warned);
        // Set aside, then rewritten from the scene's table.
        EXPECT_TRUE(log.contains("WARNING: The key-binding file " + bindingFilePath() +
                                 " was kept as " + bindingFilePath() + ".damaged"));
        EXPECT_EQ(fileText(bindingFilePath() + ".damaged"), c.bytes);
        std::filesystem::remove(bindingFilePath() + ".damaged");
        auto groups = readStored(bindingFilePath());
        ASSERT_EQ(groups.size(), 2u);
        EXPECT_EQ(groups[0].axes[0].key, 32);
    }
}

TEST_F(InputScene, SharedEntriesCannotExpandABindingFileBeyondItsBudget) {
    const std::string bytes = expandingBindingFile();
    ASSERT_LT(bytes.size(), 64u << 10);
    std::filesystem::create_directories(folder / "Input");
    engine::Files::writeAtomic(bindingFilePath(), bytes);
    buildLevel();
    step(1);
    // Refused once 8 of the 5,000 groups are read: 40,000 actions.
    bool refused = false;
    for (const std::string& line : log.messages())
        refused =
            refused || (line.rfind("WARNING: The key-binding file " + bindingFilePath() +
                                       " could not be read (offset ",
                                   0) == 0 &&
                        line.find(": root._items[8].axes._items: the values take more memory than "
                                  "allowed); the actions of the scene are used and the file is "
                                  "rewritten") != std::string::npos);
    EXPECT_TRUE(refused) << testing::PrintToString(log.messages());
    EXPECT_EQ(table->multiAxesList[0].axes[0].key, KeyCode::Space);
    EXPECT_EQ(fileText(bindingFilePath() + ".damaged"), bytes);
}

TEST_F(InputScene, AnUnreadableBindingFileIsLeftAlone) {
    // A folder where the file should be: it cannot be read, and must not be replaced.
    std::filesystem::create_directories(bindingFilePath());
    std::filesystem::create_directories(folder / "Input");
    std::ofstream(bindingFilePath() + ".tmp-999999999-3") << "partial";
    buildLevel();
    step(1);
    EXPECT_TRUE(std::filesystem::is_directory(bindingFilePath()));
    EXPECT_FALSE(std::filesystem::exists(bindingFilePath() + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(bindingFilePath() + ".tmp-999999999-3"));
    bool warned = false;
    for (const std::string& line : log.messages())
        warned = warned || (line.rfind("WARNING: The key-binding file " + bindingFilePath() +
                                           " could not be read (",
                                       0) == 0 &&
                            line.find("the file is kept") != std::string::npos);
    EXPECT_TRUE(warned);
}

TEST_F(InputScene, StaleFileKeepsKeysByNameAndNeverShiftsActions) {
    // Written before "Jump" was inserted ahead of "Fire", and with a group of another scene.
    writeStored(bindingFilePath(), {{"Movements", true, {stored("Fire", 103, 15)}, true},
                                    {"Old", true, {stored("Gone", 104, 0)}, true},
                                    {"Camera", true, {stored("Aim", 99999, 10)}, true}});
    buildLevel();
    step(1);
    const auto& movements = table->multiAxesList[0].axes;
    ASSERT_EQ(movements.size(), 2u);
    EXPECT_EQ(movements[0].key, KeyCode::Space);                      // the scene's Jump stays
    EXPECT_EQ(movements[1].key, KeyCode::G);                          // Fire keeps the player's key
    EXPECT_EQ(table->multiAxesList[1].axes[0].key, KeyCode::Mouse1);  // invalid key refused
    EXPECT_TRUE(log.contains("WARNING: The key-binding file " + bindingFilePath() +
                             " does not match the actions of this scene; keys were kept only "
                             "for the actions found by name and the file is rewritten"));
    auto groups = readStored(bindingFilePath());
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].axes[1].key, 103);
    EXPECT_EQ(groups[1].axesName, "Camera");
    EXPECT_EQ(groups[2].axesName, "Old");  // the other scene's keys stay for it
    EXPECT_EQ(groups[2].axes[0].key, 104);
}

// Scenes with different groups share the one file: each takes its own groups' keys, adds the
// groups the file lacks without a warning, and writes the others back untouched.
TEST_F(InputScene, ScenesWithOtherGroupsShareTheFile) {
    writeStored(bindingFilePath(),
                {{"Vehicles", true, {stored("Horn", 104, 3)}, true},
                 {"Movements", true, {stored("Jump", 98, 1), stored("Fire", 102, 15)}, true}});
    buildLevel();
    step(1);
    EXPECT_EQ(table->multiAxesList[0].axes[0].key, KeyCode::B);
    EXPECT_EQ(table->multiAxesList[1].axes[0].key, KeyCode::Mouse1);  // Camera: the scene's
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    EXPECT_TRUE(log.contains("Current Input Saved in Input File 3-01.txt"));
    auto groups = readStored(bindingFilePath());
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].axesName, "Movements");
    EXPECT_EQ(groups[1].axesName, "Camera");
    EXPECT_EQ(groups[2].axesName, "Vehicles");
    EXPECT_EQ(groups[2].axes[0].key, 104);
    EXPECT_EQ(groups[2].axes[0].joystickButton, 3);

    // A file that already holds every group of the scene is read without a write.
    log.clear();
    table->loadButtonsInput();
    EXPECT_FALSE(log.contains("Current Input Saved in Input File 3-01.txt"));
    EXPECT_EQ(readStored(bindingFilePath()).size(), 3u);
}

TEST_F(InputScene, AnotherScenesActionWithNoKeyIsKeptButNoSceneKeyIsUnbound) {
    // Another scene's action reached by the wheel alone is written with no key: read back, it
    // is kept as it stands and the file is no mismatch.
    writeStored(bindingFilePath(),
                {{"Locker View", true, {stored("Zoom In", 0, -1)}, true},
                 {"Movements", true, {stored("Jump", 98, 1), stored("Fire", 102, 15)}, true}});
    buildLevel();
    step(1);
    EXPECT_EQ(table->multiAxesList[0].axes[0].key, KeyCode::B);
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    auto groups = readStored(bindingFilePath());
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[2].axesName, "Locker View");
    EXPECT_EQ(groups[2].axes[0].key, 0);

    // No key written for an action the scene gives a key (a damaged file): the action keeps
    // the key it had, and the file is set aside and rewritten.
    writeStored(bindingFilePath(),
                {{"Movements", true, {stored("Jump", 0, 1), stored("Fire", 102, 15)}, true}});
    log.clear();
    table->loadButtonsInput();
    EXPECT_EQ(table->multiAxesList[0].axes[0].key, KeyCode::B);
    EXPECT_TRUE(log.contains("WARNING: The key-binding file " + bindingFilePath() +
                             " does not match the actions of this scene; keys were kept only for "
                             "the actions found by name and the file is rewritten"));
}

TEST_F(InputScene, TouchPlatformWritesTheFileAndNeverReadsIt) {
    engine::Application::setPlatform(engine::Platform::Android);
    writeStored(bindingFilePath(),
                {{"Movements", true, {stored("Jump", 98, 1), stored("Fire", 102, 15)}, true},
                 {"Camera", true, {stored("Aim", 324, 10)}, true}});
    buildLevel();
    step(1);
    EXPECT_EQ(table->multiAxesList[0].axes[0].key, KeyCode::Space);
    EXPECT_EQ(readStored(bindingFilePath())[0].axes[0].key, 32);
    EXPECT_TRUE(game->useTouchControls);
    EXPECT_TRUE(table->usingKeyBoard);
    EXPECT_TRUE(table->ignoreGamepad);
}

TEST_F(InputScene, RebindCaptureWithDuplicateCheckAndApply) {
    buildLevel([](inputManager& m) { m.checkInputKeyDuplicatedOnRebindAction = true; });
    step(1);
    SceneObject& buttonObject = object("Rebind Button");
    auto& button = buttonObject.addComponent<editButtonInput>();
    auto& keyText = object("Key Text").addComponent<engine::Text>();
    button.actionKeyText = &keyText;
    keyText.text = "F";
    button.multiAxesIndex = 0;
    button.axesIndex = 1;  // Fire
    button.editButtonInputActive = true;
    inputManager::multiAxesEditButtonInput page;
    page.buttonsList.push_back(&button);
    page.multiAxesEditPanelActive = true;
    table->multiAxesEditButtonInputList = {page};

    table->startEditingInput(&buttonObject);
    step(1);
    EXPECT_TRUE(table->isEditingInput());
    EXPECT_EQ(keyText.text, "...");

    scripted().pressKey(KeyCode::Space);  // Jump's key
    step(1);
    EXPECT_TRUE(log.contains("Key Space already assigned on the action Jump"));
    EXPECT_TRUE(table->isEditingInput());

    // The captured key is taken a frame later, once nothing has left the menu meanwhile.
    scripted().pressKey(KeyCode::H);
    step(1);
    EXPECT_EQ(keyText.text, "H");
    EXPECT_TRUE(table->isEditingInput());
    step(1);
    EXPECT_FALSE(table->isEditingInput());
    table->checkIfSaveInputAfterRebind();
    EXPECT_EQ(table->multiAxesList[0].axes[1].key, KeyCode::H);
    EXPECT_TRUE(log.contains("Input Saved in Input File 3-01.txt"));
    EXPECT_EQ(readStored(bindingFilePath())[0].axes[1].key, static_cast<int>(KeyCode::H));

    // A cancelled capture restores the text; an unparsable text never changes a binding.
    table->startEditingInput(&buttonObject);
    step(1);
    table->cancelEditingInput();
    EXPECT_EQ(keyText.text, "H");
    keyText.text = "...";
    table->saveButtonsInput();
    EXPECT_EQ(table->multiAxesList[0].axes[1].key, KeyCode::H);
}

// A file saved before the scene's keys moved: the key it keeps for one action is now another
// action's (Fire was on B and Jump now is), so Fire takes the scene's key again with a warning
// and the file is rewritten; a key the player moved to a free one stays. The scene's own shares
// are no clash.
TEST_F(InputScene, AFileSavedBeforeTheKeysMovedBringsNoClashBack) {
    writeStored(bindingFilePath(),
                {{"Movements", true, {stored("Jump", 98, 1), stored("Fire", 98, 1)}, true},
                 {"Camera", true, {stored("Aim", 324, 10)}, true}});
    buildLevel([](inputManager& m) {
        m.multiAxesList[0].axes[0].joystickButton = inputManager::joystickButtons::B;
    });
    step(1);
    const auto& movements = table->multiAxesList[0].axes;
    EXPECT_EQ(movements[0].key, KeyCode::B);  // the player's Jump
    EXPECT_EQ(movements[1].key, KeyCode::F);  // Fire's own key again
    EXPECT_EQ(movements[1].joystickButton, inputManager::joystickButtons::RightTrigger);
    EXPECT_TRUE(
        log.contains("WARNING: The key-binding file gives the key B to both Movements / "
                     "Jump and Movements / Fire; Movements / Fire takes its own key F "
                     "again"))
        << testing::PrintToString(log.messages());
    EXPECT_TRUE(
        log.contains("WARNING: The key-binding file gives the gamepad control B to both "
                     "Movements / Jump and Movements / Fire; Movements / Fire takes its "
                     "own control RightTrigger again"))
        << testing::PrintToString(log.messages());
    auto groups = readStored(bindingFilePath());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].axes[1].key, static_cast<int>(KeyCode::F));

    // Through the keys: B jumps only, F fires.
    passInitialWait();
    scripted().pressKey(KeyCode::B);
    step(1);
    scripted().releaseKey(KeyCode::B);
    scripted().pressKey(KeyCode::F);
    step(1);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"jump", "fire"}));

    // Read again, the mended file warns no more.
    log.clear();
    table->loadButtonsInput();
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
}

// Two actions the scene gives one key share it whatever the file says of them.
TEST_F(InputScene, TheScenesOwnSharedKeyIsNoClash) {
    writeStored(bindingFilePath(),
                {{"Movements", true, {stored("Jump", 32, 0), stored("Fire", 32, 15)}, true},
                 {"Camera", true, {stored("Aim", 324, 10)}, true}});
    buildLevel([](inputManager& m) { m.multiAxesList[0].axes[1].key = KeyCode::Space; });
    step(1);
    EXPECT_EQ(table->multiAxesList[0].axes[0].key, KeyCode::Space);
    EXPECT_EQ(table->multiAxesList[0].axes[1].key, KeyCode::Space);
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
}
