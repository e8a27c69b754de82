// Touch auto-fire: the switch kept in its settings file (debounced, flushed on pause), the toggle
// button, and the lock on an enemy under the crosshair: within the fire distance, never a friend,
// never through a wall, and released when the target is lost.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/scrollbar.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/mobile/autofire/AutoFireButton.h"
#include "src/mobile/autofire/QRNAutoFire.h"
#include "src/mobile/autofire/SettingsManager.h"
#include "tests/support/sceneFixture.h"

using AutoAimSystem::AutoFireButton;
using AutoAimSystem::QRNAutoFire;
using AutoAimSystem::SettingsManager;
using engine::Vector3;

namespace {

// Tests the stored auto-fire switch, its toggle button and the target lock with real files and
// physics. settings() builds a SettingsManager that reads settings.json as it starts, so a test
// that wants a stored value writes the file first. A change then travels to the scrollbar, the
// static event, the manual fire button and, after a quiet time, the file. AutoFireTargets adds a
// camera, an armed player and boxes to aim at, and lets the lock run for some frames before
// reading it.
class AutoFire : public testing_support::SceneFixture {
  protected:
    std::filesystem::path folder;
    engine::Scrollbar* bar = nullptr;
    engine::SceneObject* manualFire = nullptr;

    void SetUp() override {
        // Process id and test name together give each test its own folder, so no settings file
        // leaks from one test into another.
        folder = std::filesystem::temp_directory_path() /
                 ("autofire_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engine::Application::setPersistentDataPath(folder.string());
    }
    void TearDown() override {
        engine::Application::setPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
    std::string file() const { return (folder / "settings.json").string(); }

    // May be called more than once in a test; bar and manualFire then refer to the newest objects.
    SettingsManager& settings() {
        bar = &objectWith<engine::Scrollbar>("Auto Fire Scrollbar");
        manualFire = &object("Manual Fire Button");
        engine::SceneObject& holder = object("Settings");
        holder.setActive(false);
        auto& manager = holder.addComponent<SettingsManager>();
        manager.autoFireScrollbar = bar;
        // This object is visible only while the value is 0; even 0.3 counts as on and hides it.
        manager.objectToToggle = manualFire;
        holder.setActive(true);
        return manager;
    }
};

}  // namespace

TEST_F(AutoFire, TheSwitchIsKeptInItsFileHalfASecondAfterTheLastChange) {
    float heard = -1;
    // Subscribed before settings(), since the manager announces its value while starting. The -1
    // in heard lies outside the valid range, so it cannot be mistaken for an announcement.
    const auto token = SettingsManager::OnAutoFireChanged.addListener([&](float v) { heard = v; });
    SettingsManager& manager = settings();
    // First start: on, and no file until something changes.
    EXPECT_EQ(manager.GetAutoFireValue(), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(manualFire->activeSelf());
    step(60);
    EXPECT_FALSE(engine::Files::exists(file()));

    bar->setValue(0.3f);
    EXPECT_FLOAT_EQ(heard, 0.3f);
    EXPECT_FALSE(manualFire->activeSelf());
    // 20 frames stay within the half second and the 12 after them go past it; at 60 frames a
    // second that is 0.33 s and then 0.53 s.
    step(20);
    EXPECT_FALSE(engine::Files::exists(file()));
    step(12);
    // The exact text is compared: four spaces of indentation and a short 0.3 instead of the longer
    // digits of the nearest float.
    EXPECT_EQ(engine::Files::readAll(file()).value_or(""), "{\n    \"autoFireValue\": 0.3\n}");

    // Out of range is clamped; the value the bar already shows changes nothing.
    manager.SetAutoFireValue(2);
    EXPECT_EQ(bar->value(), 1);
    manager.SetAutoFireValue(1);
    // A pause within the quiet time writes at once.
    manager.SetAutoFireValue(0);
    EXPECT_TRUE(manualFire->activeSelf());
    // Called directly with no frame in between, so the quiet time cannot have run out and the
    // write must come from the pause.
    manager.onApplicationPause(true);
    EXPECT_EQ(engine::Files::readAll(file()).value_or(""), "{\n    \"autoFireValue\": 0.0\n}");
    EXPECT_FALSE(manager.dirty());
    // The event is static and outlives the test, while the listener refers to the local variable
    // heard; left in place, it would write to a dead variable.
    SettingsManager::OnAutoFireChanged.removeListener(token);
}

TEST_F(AutoFire, AStoredOffStartsOffAndABrokenFileFallsBackToOn) {
    // A whole number 0 is accepted too, although the manager itself writes 0.0.
    engine::Files::writeAtomic(file(), R"({"autoFireValue": 0})");
    SettingsManager& off = settings();
    EXPECT_EQ(off.GetAutoFireValue(), 0);
    EXPECT_TRUE(manualFire->activeSelf());
    engine::Object::destroy(&off.sceneObject());
    // The first manager is gone after this frame, before the broken file is written and the second
    // manager reads it.
    step(1);

    engine::Files::writeAtomic(file(), "{autoFire");
    SettingsManager& broken = settings();
    EXPECT_EQ(broken.GetAutoFireValue(), 1);
    bool errorSeen = false;
    for (const std::string& m : log.messages())
        errorSeen = errorSeen || m.rfind("SettingsManager: Ошибка загрузки настроек — ", 0) == 0;
    EXPECT_TRUE(errorSeen);
    // Falling back to on leaves the unreadable file exactly as it was; starting alone does not
    // overwrite it.
    EXPECT_EQ(engine::Files::readAll(file()).value_or(""), "{autoFire");
}

TEST_F(AutoFire, TheToggleButtonSwitchesBetweenOffAndOn) {
    SettingsManager& manager = settings();
    // Starts from a value between the ends: anything above 0 counts as on, so the first press goes
    // to 0 and the second to the full 1, not back to 0.3.
    manager.SetAutoFireValue(0.3f);
    engine::SceneObject& holder = object("Auto Fire Toggle");
    holder.setActive(false);
    auto& button = holder.addComponent<engine::Button>();
    holder.addComponent<AutoFireButton>().settingsManager = &manager;
    holder.setActive(true);
    button.onClick.invoke();
    EXPECT_EQ(manager.GetAutoFireValue(), 0);
    button.onClick.invoke();
    EXPECT_EQ(manager.GetAutoFireValue(), 1);
}

namespace {

class AutoFireTargets : public AutoFire {
  protected:
    QRNAutoFire* fire = nullptr;
    engine::RawImage* cross = nullptr;
    int enemyLayer = 9;

    void SetUp() override {
        // The base set-up comes first because settings() below already needs the data folder.
        AutoFire::SetUp();
        engine::LayerMask::setLayerName(enemyLayer, "Enemy");
        SettingsManager& manager = settings();
        cross = &objectWith<engine::RawImage>("Crosshair");
        engine::SceneObject& camera = object("Camera");
        // Camera, player and boxes share the height 1.5 and x 0, so a look straight along z meets
        // the boxes in order of distance.
        camera.transform().setPosition({0, 1.5f, 0});
        engine::SceneObject& player = object("Player");
        player.transform().setPosition({0, 1.5f, 0});
        player.setActive(false);
        auto& weapons = player.addComponent<playerWeaponsManager>();
        weapons.mainCameraTransform = &camera.transform();
        weapons.weaponsModeActive = true;
        weapons.carryingWeaponInThirdPerson = true;
        fire = &player.addComponent<QRNAutoFire>();
        fire->settingsManager = &manager;
        fire->crosshair = cross;
        // A bit mask, not a layer number: layer 9 becomes 1 << 9, or 512.
        fire->enemyLayer = 1 << enemyLayer;
        player.setActive(true);
        step(1);
    }
    engine::SceneObject& box(const std::string& name, float z, int layer, bool trigger = false) {
        engine::SceneObject& o = object(name);
        o.transform().setPosition({0, 1.5f, z});
        o.setLayer(layer);
        auto& c = o.addComponent<engine::BoxCollider>();
        c.setIsTrigger(trigger);
        return o;
    }
    // Runs 12 frames so that a targeting pass can happen, then requires both the firing flag and
    // the active crosshair colour. A false result therefore means that at least one of them is
    // off.
    bool locked() {
        step(12);
        return fire->isFiring && cross->color == fire->activeColor;
    }
};

}  // namespace

TEST_F(AutoFireTargets, AnEnemyWithinReachIsEngagedUnlessAFriendOrAWallIsInFront) {
    // The box's face just inside the default 20 m.
    engine::SceneObject& enemy = box("Bandit", 20.49f, enemyLayer);
    EXPECT_TRUE(locked());
    enemy.transform().setPosition({0, 1.5f, 25});
    EXPECT_FALSE(locked());
    EXPECT_EQ(cross->color, engine::Color::white());

    enemy.transform().setPosition({0, 1.5f, 10});
    EXPECT_TRUE(locked());
    // A trigger in front of the enemy does not block the lock; the solid wall added next at the
    // same distance does.
    engine::SceneObject& fog = box("Fog", 5, 0, true);
    EXPECT_TRUE(locked());
    // Layer 0 is not in the enemy mask, so the sight check has to consider other layers as well,
    // or it would look straight through the wall.
    engine::SceneObject& wall = box("Wall", 5, 0);
    EXPECT_FALSE(locked());
    engine::Object::destroy(&wall);
    engine::Object::destroy(&fog);
    // The guard is on the enemy layer and nearer than the bandit, so only the friend tag holds
    // fire, and the enemy behind is not engaged either.
    engine::SceneObject& guard = box("Guard", 4, enemyLayer);
    guard.setTag("friend");
    EXPECT_FALSE(locked());
    engine::Object::destroy(&guard);
    EXPECT_TRUE(locked());

    // Switched off while firing: released at the next pass.
    SettingsManager::instance->SetAutoFireValue(0);
    // The enemy is still in view here, so only the switch can end the firing.
    step(30);
    EXPECT_FALSE(fire->isFiring);
}
