// One area of a demo level played by hand, saved through the save hub and loaded back through
// its loadGame, which builds the level again from the slot: the save tests of the level's things
// (pickups, crates, chests, characters) share it. The area's objects are looked up again after
// the load, in the level built again.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/containers/chestSystem.h"
#include "src/items/containers/crate.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace level_saves {

using engine::SceneObject;
using engine::Vector3;

const Vector3 kChestStand(0, 0.02f, 61);
const Vector3 kAside(0, 0.02f, 55);

// One area of a level played by hand, saved and loaded back.
class LevelAreaSaves : public testing_support::DemoLevelFixture {
  protected:
    LevelAreaSaves(std::string level, std::string area, float start)
        : DemoLevelFixture(level), levelName(level), area(std::move(area)), areaStart(start) {}
    std::string levelName;
    std::string area;
    float areaStart;
    // Where the player waits and saves, clear of anything to take or use.
    Vector3 aside = kAside;
    // Where the player stands to use the area's chest.
    Vector3 chestStand = kChestStand;
    const testing_support::TestSaveFolder data{"level_area_saves"};

    void SetUp() override {
        content::setLevelAreasOnly({area});
        DemoLevelFixture::SetUp();
        playByHand();
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }

    // The scripted pilot stands aside: the test moves the player; the area's driver sets out
    // its objects as its window opens and waits for the player at its own spots.
    void playByHand() {
        player = SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    void walkTo(Vector3 where, int frames) {
        player->transform().setPosition(where);
        step(frames);
    }
    saveGameSystem& saves() const { return *player->getComponent<saveGameSystem>(); }
    int carried(const char* name) const {
        return std::max(
            0, player->getComponent<inventoryManager>()->getInventoryObjectAmountByName(name));
    }
    static crate* theCrate() {
        auto* found = engine::findObjectOfType<crate>();
        return found && found->sceneObject().activeInHierarchy() ? found : nullptr;
    }
    static chestSystem* theChest() { return engine::findObjectOfType<chestSystem>(); }
    // The character `name` of the area, while he stands or lies there.
    static health* character(const char* name) {
        SceneObject* body = SceneObject::find(name);
        return body ? body->getComponent<health>() : nullptr;
    }
    // A hit through the damage entry point, as a shot lands, on the chest of `body`.
    void shootDown(SceneObject& body) {
        applyDamage::checkHealth(nullptr, &body, 1000, Vector3(0, 0, 1),
                                 body.transform().position() + Vector3(0, 1.2f, 0), player, false,
                                 false, false, false, true, false, -1, -1);
        // The body falls and the loot lands.
        step(120);
    }
    // The pickups of `item` lying in the level.
    static std::vector<pickUpObject*> lying(const char* item) {
        std::vector<pickUpObject*> found;
        for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
            if (pickup->sceneObject().activeInHierarchy() &&
                pickup->sceneObject().name().find(item) != std::string::npos)
                found.push_back(pickup);
        return found;
    }
    static std::vector<Vector3> placesOf(const std::vector<pickUpObject*>& pickups) {
        std::vector<Vector3> places;
        for (pickUpObject* pickup : pickups) places.push_back(pickup->transform().position());
        return places;
    }
    // Walks over every pickup of `item` lying in the level, stepping `from` off its middle (to
    // reach it without reaching its neighbour). The places are taken first: a pickup taken is
    // gone from the level by the next one's walk.
    void takeAll(const char* item, Vector3 from = Vector3()) {
        for (Vector3 at : placesOf(lying(item))) {
            at += from;
            at.y = 0.02f;
            walkTo(at, 30);
        }
        walkTo(aside, 5);
    }
    // Runs until the area's window has opened and its driver has set it out.
    void openTheArea() {
        runUntil(areaStart + 0.2f);
        step(5);
    }
    // The area set out with its crate and its chest.
    void setOut() {
        openTheArea();
        ASSERT_NE(theCrate(), nullptr);
        ASSERT_NE(theChest(), nullptr);
    }
    // A hit through the damage entry point, as a shot lands: more than the crate's health.
    void hitTheCrate() {
        SceneObject& box = theCrate()->sceneObject();
        applyDamage::checkHealth(nullptr, &box, 30, Vector3(0, 0, 1), box.transform().position(),
                                 player, false, false, false, false, true, false, -1, -1);
        // The contents fall and settle.
        step(120);
    }
    // The use key at the chest: the player steps into its reach, waits to be offered it, and
    // presses E; then its content lands.
    void pressUseAtTheChest() {
        walkTo(aside, 10);
        walkTo(chestStand, 10);
        auto* devices = player->getComponent<usingDevicesSystem>();
        for (int i = 0; i < 60 && devices->getCurrentDeviceToUse() != &theChest()->sceneObject();
             ++i)
            step(1);
        engine::ScriptedInput& keys = engine.system<engine::InputSystem>().scripted();
        keys.pressKey(engine::KeyCode::E);
        step(1);
        keys.releaseKey(engine::KeyCode::E);
        step(30);
    }
    void saveAndLoadBack() {
        saves().setSaveGameTransformInfo(&player->transform(), true);
        saves().selectSaveSlot(0);
        saves().saveGame();
        ASSERT_TRUE(saves().lastSaveSucceeded());
        saves().selectSaveSlot(0);
        ASSERT_TRUE(saves().canLoad);
        saves().loadGame();
        for (int i = 0; i < 10; ++i) step(1);
        playByHand();
        ASSERT_EQ(engine::SceneManager::activeScene().name(), levelName);
        // The area is set out again as its window opens on the rebuilt level's clock.
        runUntil(areaStart + 0.2f);
        step(5);
    }
};

}  // namespace level_saves
