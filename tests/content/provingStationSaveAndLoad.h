// A proving ground station played with the pause menu's Save and Load at hand: Escape, the Save
// row, a slot, Save, Close; the Load row, the slot, Load, clicked as a player's mouse clicks them,
// and the level built again from the slot.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "content/scenes/menuPilot.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/image.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/provingStation.h"

namespace testing_support {

class ProvingStationSaveFixture : public ProvingStationFixture {
  protected:
    explicit ProvingStationSaveFixture(std::string station)
        : ProvingStationFixture(station), folderName(std::move(station)) {}

    void SetUp() override {
        for (char& c : folderName)
            if (c == ' ') c = '_';
        folder = std::filesystem::temp_directory_path().string() + "/station_save_" + folderName +
                 "_" + std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        ProvingStationFixture::SetUp();
    }
    void TearDown() override {
        ProvingStationFixture::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Escape, Save, the slot, Save, Close; Load, the slot, Load; then the level built again.
    void saveAndLoad() {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(engine::KeyCode::Escape);
        step(1);
        keys.releaseKey(engine::KeyCode::Escape);
        step(2);
        ASSERT_TRUE(hub()->gamePaused);
        click(row("Pause Save Button"), "Save row");
        click(entry(), "slot");
        click(&saves()->saveButton->sceneObject(), "Save button");
        click(panelClose(), "Close");
        click(row("Pause Load Button"), "Load row");
        click(entry(), "slot");
        const size_t before = lines.size();
        click(&saves()->loadButton->sceneObject(), "Load button");
        for (int i = 0; i < 10 && linesWith("proving level built: ", before) == 0; ++i) step(1);
        ASSERT_EQ(linesWith("proving level built: ", before), 1) << "the slot did not load";
    }

  private:
    static constexpr int kSlot = 3;
    std::string folderName;
    std::string folder;

    menuPause* hub() const { return player->getComponent<menuPause>(); }
    saveGameSystem* saves() const { return player->getComponent<saveGameSystem>(); }
    // A click as a player's mouse makes it: pressed on one frame, landing with the release.
    void click(engine::SceneObject* target, const char* what) {
        ASSERT_TRUE(target && content::pressMouseOn(*target)) << what;
        step(1);
        content::releaseMouse();
        step(2);
    }
    engine::SceneObject* row(const char* name) const {
        engine::Transform* found = hub()->pauseMenu->transform().find(name);
        return found ? &found->sceneObject() : nullptr;
    }
    engine::SceneObject* entry() const {
        return saves()->saveGameListElements.at(static_cast<size_t>(kSlot)).slotGameObject.get();
    }
    engine::SceneObject* panelClose() const {
        engine::Transform* found = saves()->saveMenu->transform().find("Close Button");
        return found ? &found->sceneObject() : nullptr;
    }
    static int linesWith(const std::string& text, size_t from) {
        int count = 0;
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) ++count;
        return count;
    }
};

}  // namespace testing_support
