// The harbour's lookout played by its pilot through the keys and the mouse: the developer console
// opened with ` lists its commands and sets the pixelated camera effect, Print Screen takes photos into the
// data folder's captures folder, = and \ step and switch the effects, Home opens the gallery
// where a photo is viewed full size and paged, and the console's "fly" lifts the player for a
// photo from the air and puts him down again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/levels/harbour/demoLookout.h"
#include "content/scenes/levelNames.h"
#include "engine/io/application.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/camera/effects/cameraEffectSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/locomotion/flight/flySystem.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/ui/developer/consoleMode.h"
#include "tests/support/demoLevelFixture.h"

namespace {

namespace fs = std::filesystem;

class DemoLookoutArea : public testing_support::DemoLevelFixture {
  protected:
    DemoLookoutArea() : DemoLevelFixture(content::kHarbourLevel) {}
    std::string folder;

    void SetUp() override {
        folder = fs::temp_directory_path().string() + "/demo_lookout_" + std::to_string(::getpid());
        fs::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        content::setLevelAreasOnly({"lookout"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        fs::remove_all(folder);
    }

    // The photos in the captures folder, each checked to be a PNG picture of the photo size.
    std::vector<std::string> photos() const {
        std::vector<std::string> found;
        const fs::path captures = fs::path(folder) / "Captures";
        if (!fs::exists(captures)) return found;
        for (const auto& file : fs::directory_iterator(captures)) {
            std::ifstream in(file.path(), std::ios::binary);
            std::string head(24, '\0');
            in.read(head.data(), 24);
            const auto byte = [&](int i) { return static_cast<unsigned char>(head[i]); };
            const int width = byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19);
            const int height = byte(20) << 24 | byte(21) << 16 | byte(22) << 8 | byte(23);
            EXPECT_EQ(head.substr(1, 3), "PNG") << file.path();
            EXPECT_EQ(width, 640);
            EXPECT_EQ(height, 360);
            found.push_back(file.path().filename().string());
        }
        return found;
    }
};

TEST_F(DemoLookoutArea, TheConsoleSetsEffectsPhotosFillTheGalleryAndFlyLiftsThePlayer) {
    auto* registry = player->getComponent<playerComponentsManager>();
    auto& captures = *registry->getCameraCaptureSystem();
    auto& fly = *registry->getFlySystem();
    auto& console = *player->getComponent<consoleMode>();
    auto& motor = *player->getComponent<playerController>();
    auto& inventory = *player->getComponent<inventoryManager>();
    auto& experience = *player->getComponent<playerExperienceSystem>();
    float highest = 0;
    bool consoleWasOpen = false, motorStoodStill = true, aMenuOpened = false;
    while (content::levelTime() < content::kLookoutEnd - 1) {
        const engine::Vector3 before = player->transform().position();
        step(1);
        highest = std::max(highest, player->transform().position().y);
        // While the console is open the keys type: the player does not walk (he may settle
        // to the ground as the flight ends).
        if (console.consoleOpened) {
            consoleWasOpen = true;
            engine::Vector3 moved = player->transform().position() - before;
            moved.y = 0;
            motorStoodStill &= moved.magnitude() < 0.01f;
            // "effect pixel" types I and X: the inventory's and the experience menu's keys.
            aMenuOpened |= inventory.inventoryOpened || experience.experienceMenuOpened;
        }
    }
    std::string shown;
    for (const std::string& line : lines)
        if (line.find("lookout: ") != std::string::npos) shown += line + "\n";
    const std::vector<std::string> order = {
        "the console is open",
        "press Return: \"help\"",
        "the console lists 6 lines, the last: kill enemies -> kills every character but the "
        "player's side",
        "press Return: \"effect pixel\"",
        "the camera effect is pixel",
        "the console is shut",
        "photos in the captures folder: 1",
        "the camera effect is cells",
        "the camera effect is none",
        "the gallery shows 2 photos; full size: photo 1",
        "full size: photo 2",
        "the gallery is closed",
        "flying: yes",
        "photos in the captures folder: 3",
        "flying: no, on the ground",
    };
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "lookout", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    EXPECT_EQ(lineOf("out of time", "lookout"), -1) << shown;
    EXPECT_TRUE(consoleWasOpen);
    EXPECT_TRUE(motorStoodStill);
    EXPECT_FALSE(aMenuOpened);
    EXPECT_FALSE(console.consoleOpened);
    EXPECT_EQ(photos().size(), 3u);
    EXPECT_GT(highest, 8);
    EXPECT_FALSE(fly.flyModeActive);
    EXPECT_TRUE(motor.isPlayerOnGround());
    EXPECT_FALSE(captures.galleryOpened);
    EXPECT_FALSE(motor.isPlayerMenuActive());
}

}  // namespace
