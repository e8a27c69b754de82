#include "content/levels/course/courseLevel.h"

#include <cmath>

#include "content/levels/course/demoArmory.h"
#include "content/levels/course/demoCamera.h"
#include "content/levels/course/demoDamage.h"
#include "content/levels/course/demoGravity.h"
#include "content/levels/course/demoGunsmith.h"
#include "content/levels/course/demoHazards.h"
#include "content/levels/course/demoItems.h"
#include "content/levels/course/demoItemsUse.h"
#include "content/levels/course/demoLanguage.h"
#include "content/levels/course/demoMapTravel.h"
#include "content/levels/course/demoMotor.h"
#include "content/levels/course/demoMotor2.h"
#include "content/levels/course/demoPhoneSettings.h"
#include "content/levels/course/demoProgression.h"
#include "content/levels/course/demoProjectiles.h"
#include "content/levels/course/demoRewards.h"
#include "content/levels/course/demoRewardsGifts.h"
#include "content/levels/course/demoRewardsMission.h"
#include "content/levels/course/demoSave.h"
#include "content/levels/course/demoSpecialWeapons.h"
#include "content/levels/course/demoStoreroom.h"
#include "content/levels/course/demoSurvival.h"
#include "content/levels/course/demoTouchAutoFire.h"
#include "content/levels/course/demoTradePost.h"
#include "content/levels/course/demoVillager.h"
#include "content/levels/course/demoWeaponBench.h"
#include "content/levels/course/demoWeapons.h"
#include "content/levels/course/demoWorkshop.h"
#include "content/player/playerSetup.h"
#include "content/scenes/demoMenus.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/levelTravel.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/input/navigation/playerNavMeshSystem.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;

// Turns its object about the world up axis at a fixed rate.
class Spinner : public engine::Behaviour {
  public:
    float degreesPerSecond = 90.0f;
    void update() override {
        transform().rotate(Vector3::up(), degreesPerSecond * Time::deltaTime(),
                           engine::Space::World);
    }
};

// Spawns a copy of a template every `interval` seconds, up to `count`, and removes each copy
// after `lifetime` seconds.
class Spawner : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> prefab;
    float interval = 1.0f;
    float lifetime = 1.5f;
    int count = 3;
    int spawned = 0;
    float next = 0.5f;
    void start() override {
        // A level built again from a load goes on after the crates.
        if (LevelClock::resumedAt() >= next + interval * count) spawned = count;
    }
    void update() override {
        if (spawned >= count || levelTime() < next || !prefab) return;
        next += interval;
        ++spawned;
        SceneObject& copy =
            engine::instantiate(*prefab, transform().position(), Quaternion::identity());
        copy.setName("Crate " + std::to_string(spawned));
        journal->push_back(format("%.2f s: ", levelTime()) + copy.name() + " spawned");
        destroy(&copy, lifetime);
    }
};

// Reports its own removal.
class Crate : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void onDestroy() override {
        journal->push_back(format("%.2f s: ", levelTime()) + name() + " removed");
    }
};

// Reports the first time its body lands on something.
class Ball : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    bool landed = false;
    void onCollisionEnter(const engine::Collision& collision) override {
        if (landed) return;
        landed = true;
        journal->push_back(format("%.2f s: ball landed at height ", levelTime()) +
                           format("%.2f", transform().position().y));
    }
};

// A trigger volume that reports what passes through it.
class Gate : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void onTriggerEnter(engine::Collider& other) override {
        journal->push_back(format("%.2f s: ", levelTime()) + other.name() + " entered the gate");
    }
};

// Receives the "ring" message that the bell's trigger volume sends.
class Bell : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void ring() { journal->push_back(format("%6.2f s  bell: the bell rang", levelTime())); }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("ring", &Bell::ring);
        return &table;
    }
};

// The course ahead of the start, 11 m wide (x from -2 to 9), climbing along +z: four stairs and a
// landing at 0.6 m, a slope up to the ledge's height, and the raised ledge, whose +x side is a
// drop to the ground.
void buildCourse() {
    constexpr float centreX = 3.5f, width = 11;
    constexpr float stairRise = 0.22f, stairDepth = 0.4f, stairsStart = 1.2f;
    constexpr int stairCount = 4;
    constexpr float landingTop = stairRise * stairCount;
    constexpr float landingStart = stairsStart + stairDepth * stairCount, landingEnd = 3.6f;
    constexpr float slopeEnd = 7.6f, ledgeEnd = 16.0f;

    // Each stair is a block from its front edge back to the landing, so there is no gap below.
    for (int i = 0; i < stairCount; ++i) {
        const float top = stairRise * (i + 1), front = stairsStart + stairDepth * i;
        box("Stair", Vector3(centreX, top * 0.5f, (front + landingStart) * 0.5f),
            Vector3(width, top, landingStart - front));
    }
    box("Landing", Vector3(centreX, landingTop * 0.5f, (landingStart + landingEnd) * 0.5f),
        Vector3(width, landingTop, landingEnd - landingStart));

    // A 0.2 m thick plank tilted so that its top runs from the landing's edge to the ledge's.
    const Vector3 from(centreX, landingTop, landingEnd), to(centreX, kLedgeHeight, slopeEnd);
    const Vector3 along = to - from;
    const float angle = std::atan2(along.y, along.z) * 180.0f / 3.14159265f;
    const Quaternion tilt = Quaternion::euler(-angle, 0, 0);
    box("Slope", (from + to) * 0.5f - tilt * Vector3::up() * 0.1f,
        Vector3(width, 0.2f, along.magnitude()), tilt);

    box("Ledge", Vector3(centreX, kLedgeHeight * 0.5f, (slopeEnd + ledgeEnd) * 0.5f),
        Vector3(width, kLedgeHeight, ledgeEnd - slopeEnd));
}

// Beside the course, across the way from where the walk off the ledge stops to the tap point:
// a trigger volume that rings a bell when the player passes, once.
void buildBell(std::vector<std::string>& journal) {
    SceneObject& bell = SceneObject::create("Bell");
    bell.transform().setPosition(Vector3(17, 0, 9));
    bell.addComponent<Bell>().journal = &journal;

    SceneObject& volume = SceneObject::create("Bell Trigger");
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(Vector3(13, 1, 9));
    volume.addComponent<engine::BoxCollider>(Vector3(6, 2, 0.4f)).setIsTrigger(true);
    auto& trigger = volume.addComponent<eventTriggerSystem>();
    trigger.setSimpleFunctionByTag("ring", &bell, "Player");
    trigger.dontUseDelay = true;
}

// The course itself: the stairs, slope and ledge, the bell, a ball dropped on the ground, a gate,
// a spinning beacon and a spawner of short-lived crates.
void buildCourseArea(std::vector<std::string>& journal) {
    SceneObject& ball = SceneObject::create("Ball");
    ball.transform().setPosition(Vector3(-3, 5, 0));
    ball.addComponent<engine::SphereCollider>();
    ball.addComponent<engine::Rigidbody>();
    ball.addComponent<Ball>().journal = &journal;
    // Where the ball came to rest (or was kicked to), a save keeps.
    makeLooseObjectPersistent(ball, "ball");

    SceneObject& gate = SceneObject::create("Gate");
    gate.transform().setPosition(Vector3(0, 1, 0.9f));
    gate.addComponent<engine::BoxCollider>(Vector3(4, 2, 0.4f)).setIsTrigger(true);
    gate.addComponent<Gate>().journal = &journal;

    SceneObject::create("Beacon").addComponent<Spinner>();
    buildCourse();
    buildBell(journal);

    SceneObject& crate = SceneObject::createTemplate("Crate");
    crate.addComponent<Crate>().journal = &journal;
    SceneObject& spawner = SceneObject::create("Spawner");
    spawner.transform().setPosition(Vector3(3, 0, 0));
    auto& s = spawner.addComponent<Spawner>();
    s.journal = &journal;
    s.prefab = crate;
}

// The course's walk: the script, then the tap. The tap is aimed through a camera of its own,
// looking straight down on the ground beside the course, so the tapped point is on screen
// wherever the player's camera looks. It only turns the tap into a ray and never draws.
void playCourse(LevelPlayer& player) {
    SceneObject& view = SceneObject::create("Tap Camera");
    view.transform().setPosition(Vector3(13, 30, 10));
    view.transform().setRotation(Quaternion::euler(90, 0, 0));
    auto& camera = view.addComponent<engine::Camera>();
    camera.setEnabled(false);
    DemoPilot& pilot = player.pilot;
    pilot.tapToMove = &addTapToMove(player.object, camera);
    pilot.camera = &camera;
    pilot.addSteps(DemoPilot::demoScript());
    pilot.tap = DemoPilot::Tap{kTapStart, Vector3(kTapPointX, 0, kTapPointZ)};
}

// The yard's travel station, east of the strip: it offers the yard and the compound from the
// start; the run leaves for the compound through it.
constexpr const char* kYardStation = "Yard Travel Station";
void buildYardStation(std::vector<std::string>&) {
    buildTravelStation(kYardStation, Vector3(18, 0, -1.5f), kCourseLevel, 1,
                       {{"The Yard", kCourseLevel, 1}, {"The Compound", kCompoundLevel, 2}}, true);
}

}  // namespace

// The areas of the level, one line each: name, window of the level's clock, build, play.
const LevelPlan& coursePlan() {
    static const LevelPlan plan{
        kCourseLevel,
        1,
        Vector3(0, 0.02f, 0),
        {
            {"course", 0, kMotorAreaStart, buildCourseArea, playCourse},
            {"motor", kMotorAreaStart, kDamageAreaStart, buildMotorArea,
             [](LevelPlayer& p) { p.pilot.addSteps(motorAreaSteps()); }},
            {"damage", kDamageAreaStart, kDamageAreaEnd, buildDamageArea, nullptr},
            {"items", kItemsStart, kItemsEnd, buildItemsArea,
             [](LevelPlayer& p) {
                 addItemsAreaDrivers(p.object, p.journal);
                 p.pilot.addSteps(itemsAreaSteps());
             }},
            {"camera", kCameraAreaStart, kCameraAreaEnd, [](auto&) { buildCameraArea(); },
             [](LevelPlayer& p) {
                 addCameraAreaDriver(p.object);
                 p.pilot.addSteps(cameraAreaSteps());
             }},
            {"weapons", kWeaponsAreaStart, kWeaponsAreaEnd, buildWeaponsArea,
             [](LevelPlayer& p) { p.pilot.addSteps(weaponsAreaSteps()); }},
            {"save", kSaveStart, kSaveEnd, buildSaveArea,
             [](LevelPlayer& p) { p.pilot.addSteps(saveAreaSteps()); }},
            {"pause menu", kSaveEnd, kMapOpenTime, nullptr,
             [](LevelPlayer& p) { addPauseMenuPilot(p.object, p.journal); }},
            {"map", kMapOpenTime, kMapCloseTime + 3, nullptr, nullptr},
            {"survival", kSurvivalStart, kSurvivalEatTime, buildSurvivalArea,
             [](LevelPlayer& p) {
                 addSurvivalAreaDriver(p.object);
                 p.pilot.addSteps(survivalAreaSteps());
             }},
            {"rewards", kRewardsStart, kRewardsEnd, buildRewardsArea,
             [](LevelPlayer& p) { addRewardsAreaDriver(p.object, p.journal); }},
            {"gifts", kGiftsStart, kGiftsEnd, buildGiftsArea,
             [](LevelPlayer& p) { addGiftsAreaDriver(p.object, p.journal); }},
            {"gravity", kGravityAreaStart, kGravityAreaEnd, buildGravityArea,
             [](LevelPlayer& p) { p.pilot.addSteps(gravityAreaSteps()); }},
            {"strafe", kStrafeAreaStart, kStrafeAreaEnd, buildStrafeArea,
             [](LevelPlayer& p) { p.pilot.addSteps(strafeAreaSteps()); }},
            {"projectiles", kProjectilesAreaStart, kProjectilesAreaEnd, buildProjectilesArea,
             [](LevelPlayer& p) { p.pilot.addSteps(projectilesAreaSteps()); }},
            {"slot menu", kSlotMenuStart, kSlotMenuEnd, nullptr, nullptr},
            {"inventory menu", kInventoryMenuStart, kInventoryMenuEnd, nullptr, nullptr},
            {"board", kBoardStart, kBoardEnd, nullptr,
             [](LevelPlayer& p) {
                 addBoardDrivers(p.object, p.journal);
                 p.pilot.addSteps(progressionBoardSteps());
             }},
            {"items use", kItemsUseStart, kItemsUseEnd, nullptr, nullptr},
            {"armory", kArmoryStart, kArmoryEnd, buildArmoryArea,
             [](LevelPlayer& p) {
                 p.pilot.addSteps(armoryAreaSteps());
                 addArmoryDropKey(p.object);
             }},
            {"villager", kVillagerStart, kVillagerEnd, buildVillagerArea,
             [](LevelPlayer& p) {
                 addVillagerAreaDrivers(p.object, p.journal);
                 p.pilot.addSteps(villagerAreaSteps());
             }},
            {"trade post", kTradeStart, kTradeEnd, buildTradePostArea,
             [](LevelPlayer& p) { p.pilot.addSteps(tradePostAreaSteps()); }},
            {"workshop", kWorkshopStart, kWorkshopEnd, buildWorkshopArea,
             [](LevelPlayer& p) {
                 addWorkshopAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(workshopAreaSteps());
             }},
            // The mission, its lookout and reward, and the map model: triggers and managers.
            {"progression", 0, 0, buildProgressionArea, nullptr},
            {"travel station", 0, 0, buildYardStation, nullptr},
            {"map travel", kMapTravelStart, kMapTravelEnd, buildMapTravelArea,
             [](LevelPlayer& p) {
                 addMapTravelDriver(p.object, p.journal);
                 p.pilot.addSteps(mapTravelAreaSteps());
             }},
            {"touch auto-fire", kTouchAutoFireStart, kTouchAutoFireEnd, buildTouchAutoFireArea,
             [](LevelPlayer& p) {
                 addTouchAutoFireDriver(p.object, p.journal);
                 p.pilot.addSteps(touchAutoFireAreaSteps());
             }},
            {"language", kLanguageStart, kLanguageEnd, nullptr,
             [](LevelPlayer& p) { addLanguageAreaDriver(p.object, p.journal); }},
            {"weapon bench", kWeaponBenchStart, kWeaponBenchEnd, buildWeaponBenchArea,
             [](LevelPlayer& p) {
                 addWeaponBenchAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(weaponBenchAreaSteps());
             }},
            {"gunsmith", kGunsmithStart, kGunsmithEnd, buildGunsmithArea,
             [](LevelPlayer& p) {
                 addGunsmithAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(gunsmithAreaSteps());
             }},
            {"special weapons", kSpecialWeaponsStart, kSpecialWeaponsEnd, buildSpecialWeaponsArea,
             [](LevelPlayer& p) {
                 addSpecialWeaponsDriver(p.object, p.journal);
                 p.pilot.addSteps(specialWeaponsAreaSteps());
             }},
            {"hazards", kHazardsStart, kHazardsEnd, buildHazardsArea,
             [](LevelPlayer& p) {
                 addHazardsAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(hazardsAreaSteps());
             }},
            {"storeroom", kStoreroomStart, kStoreroomEnd, buildStoreroomArea,
             [](LevelPlayer& p) {
                 addStoreroomAreaDriver(p.object, p.journal);
                 p.pilot.addSteps(storeroomAreaSteps());
             }},
            {"phone settings", kPhoneSettingsStart, kPhoneSettingsEnd, nullptr,
             [](LevelPlayer& p) { addPhoneSettingsAreaDriver(p.object, p.journal); }},
            {"mission reward", kMissionRewardStart, kMissionRewardEnd, buildMissionRewardArea,
             [](LevelPlayer& p) { addMissionRewardDriver(p.object, p.journal); }},
        },
        nullptr,
        kCompoundLevel,
        2,
        kYardStation,
        "The Compound",
    };
    return plan;
}

void buildCourseLevel(std::vector<std::string>& journal) {
    buildLevel(coursePlan(), playerSetup(), journal);
}

}  // namespace content
