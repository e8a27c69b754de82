// The characters the levels build, tried as a player meets them: getting into a car with a
// pistol, a sword or a crate in hand, dying with a sword drawn, walking into a zero-gravity
// room, a bandit brain-washed beside a turret and a fellow bandit, a bandit shot from out of
// sight, and a power aimed in a level other than the outskirts. The course is built without its
// areas: what is tried is the player every level builds (and the computer-run characters made
// from him), not an area's set-up.
#include <algorithm>
#include <string>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/brainwashAIState.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

bool holds(const std::vector<engine::Ref<SceneObject>>& list, const SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<SceneObject>& e) { return e.get() == object; });
}

class CharacterWiring : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        step(30);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    playerComponentsManager* registry = nullptr;

    static engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    void tap(KeyCode key, int after = 10) {
        keys().pressKey(key);
        step(1);
        keys().releaseKey(key);
        step(after);
    }
    playerWeaponsManager& weapons() { return *registry->getPlayerWeaponsManager(); }
    grabObjects& hands() { return *registry->getGrabObjects(); }
    void place(SceneObject& who, Vector3 at, float facing) {
        who.transform().setPosition(at);
        who.transform().setRotation(engine::Quaternion::euler(0, facing, 0));
    }
    // A loose crate with a grab zone around it, as the melee area builds its own.
    SceneObject& crate(Vector3 at) {
        SceneObject& c = SceneObject::create("Test Crate");
        c.transform().setPosition(at);
        c.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
        c.addComponent<engine::Rigidbody>().setMass(4);
        c.addComponent<grabPhysicalObjectSystem>().colliderScale = Vector3(0.5f, 0.5f, 0.5f);
        SceneObject& zone = SceneObject::create("Test Crate Grab Zone", &c.transform());
        zone.setLayer(content::kTriggerVolumeLayer);
        zone.addComponent<engine::BoxCollider>(Vector3(3, 2, 3.6f)).setIsTrigger(true);
        return c;
    }
    // Picks the crate up with the grab key, standing just south of it.
    void carry(SceneObject& box) {
        place(*player, box.transform().position() + Vector3(0, -0.25f, -1.2f), 0);
        step(10);
        tap(KeyCode::F, 40);
        ASSERT_EQ(hands().getGrabbedObject(), &box) << "the grab key did not pick the crate up";
    }
};

// ---- Getting into a car with something in hand ----

class RideWithSomethingInHand : public CharacterWiring {
  protected:
    content::CarParts car;
    void SetUp() override {
        CharacterWiring::SetUp();
        // The car north of the strip, the player at its driver's door; his devices user lists
        // vehicles, as the vehicles area has it.
        car = content::buildCar(Vector3(24, 0.8f, 30), engine::Quaternion::identity(), nullptr,
                                false);
        auto* devices = registry->getUsingDevicesSystem();
        ASSERT_NE(devices, nullptr);
        std::vector<std::string> tags = devices->tagsForDevices;
        tags.push_back("vehicle");
        devices->setTagsForDevices(tags);
        step(50);
    }
    void walkUpToTheDoor() {
        place(*player, Vector3(22, 0, 30.1f), 90);
        step(30);
    }
    void getIn() {
        tap(KeyCode::E, 90);
        ASSERT_TRUE(car.hub->isBeingDriven) << "the use key did not seat the player";
    }
    void getOut() {
        tap(KeyCode::E, 120);
        ASSERT_FALSE(car.hub->isBeingDriven) << "the use key did not let the player out";
    }
};

// The pistol goes away as the player takes the wheel and comes back as he gets out.
TEST_F(RideWithSomethingInHand, ADrawnPistolIsPutAwayAndDrawnAgainOnGettingOut) {
    walkUpToTheDoor();
    tap(KeyCode::G, 60);
    ASSERT_TRUE(weapons().isUsingWeapons()) << "the draw key drew no pistol";
    getIn();
    EXPECT_FALSE(weapons().isUsingWeapons()) << "the pistol is still in hand at the wheel";
    getOut();
    EXPECT_TRUE(weapons().isUsingWeapons()) << "the pistol held before is not drawn again";
}

// A drawn sword is sheathed at the wheel, not left in the hand nor dropped, and drawn again as
// the player gets out.
TEST_F(RideWithSomethingInHand, ADrawnSwordIsSheathedAtTheWheelAndDrawnAgainAfter) {
    walkUpToTheDoor();
    tap(KeyCode::V, 60);
    ASSERT_TRUE(hands().isCarryingMeleeWeapon()) << "the draw key drew no sword";
    SceneObject* sword = hands().getGrabbedObject();
    ASSERT_NE(sword, nullptr);
    getIn();
    EXPECT_FALSE(hands().isCarryingMeleeWeapon()) << "the sword is still in hand at the wheel";
    EXPECT_FALSE(sword->activeInHierarchy() && !sword->transform().isChildOf(player->transform()))
        << "the sword was dropped into the world";
    getOut();
    EXPECT_TRUE(hands().isCarryingMeleeWeapon()) << "the sword held before is not drawn again";
}

// A carried crate is let go of: it falls by the car, the player drives with empty hands.
TEST_F(RideWithSomethingInHand, ACarriedCrateIsDroppedOnGettingIn) {
    SceneObject& box = crate(Vector3(22, 0.25f, 31.3f));
    step(10);
    carry(box);
    walkUpToTheDoor();
    ASSERT_EQ(hands().getGrabbedObject(), &box);
    getIn();
    EXPECT_EQ(hands().getGrabbedObject(), nullptr) << "the crate is still held at the wheel";
    EXPECT_FALSE(box.transform().isChildOf(player->transform()));
}

// ---- Death while carrying ----

// Killed by a blow with his sword drawn, the player lets go of it: it falls into the world
// instead of staying in the dead hand or being put away on the body.
TEST_F(CharacterWiring, APlayerKilledWithHisSwordDrawnDropsIt) {
    tap(KeyCode::V, 60);
    ASSERT_TRUE(hands().isCarryingMeleeWeapon()) << "the draw key drew no sword";
    SceneObject* sword = hands().getGrabbedObject();
    ASSERT_NE(sword, nullptr);
    health* life = registry->getHealth();
    ASSERT_NE(life, nullptr);
    SceneObject& club = SceneObject::create("Bandit's Club");
    applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50, Vector3(0, 0, 1),
                             player->transform().position() + Vector3(0, 1, 0), &club, false, false,
                             true, true, false, false, -1, -1);
    step(30);
    ASSERT_TRUE(life->isDead());
    EXPECT_EQ(hands().getGrabbedObject(), nullptr) << "the dead player still holds the sword";
    EXPECT_TRUE(sword->activeInHierarchy()) << "the sword was put away, not dropped";
    EXPECT_FALSE(sword->transform().isChildOf(player->transform()));
}

// ---- A zero-gravity room walked into ----

// The room's doorway volume reports whatever comes in, as scene data binds its entering list.
class RoomDoorway : public engine::Behaviour {
  public:
    zeroGravityRoomSystem* room = nullptr;
    void onTriggerEnter(engine::Collider& other) override {
        room->checkObjectToAdd(&other.sceneObject());
    }
};

TEST_F(CharacterWiring, WalkingIntoAZeroGravityRoomTakesThePlayersGravityAway) {
    const Vector3 centre(0, 0, 12);
    SceneObject& roomObject = SceneObject::create("Test Zero Gravity Room");
    roomObject.transform().setPosition(centre);
    auto& room = roomObject.addComponent<zeroGravityRoomSystem>();
    for (Vector3 corner :
         {Vector3(-3, 0, -3), Vector3(3, 0, -3), Vector3(3, 0, 3), Vector3(-3, 0, 3)}) {
        SceneObject& p = SceneObject::create("Room Corner", &roomObject.transform());
        p.transform().setPosition(centre + corner);
        room.roomPointsList.push_back(&p.transform());
    }
    SceneObject& low = SceneObject::create("Room Lowest", &roomObject.transform());
    low.transform().setPosition(centre - Vector3(0, 1, 0));
    SceneObject& high = SceneObject::create("Room Highest", &roomObject.transform());
    high.transform().setPosition(centre + Vector3(0, 6, 0));
    room.lowestPointPosition = &low.transform();
    room.highestPointPoisition = &high.transform();
    room.roomHasZeroGravity = true;
    room.charactersTagList = {"Player"};
    room.playerTag = "Player";
    SceneObject& doorway = SceneObject::create("Room Volume", &roomObject.transform());
    doorway.setLayer(content::kTriggerVolumeLayer);
    doorway.transform().setPosition(centre + Vector3(0, 2, 0));
    doorway.addComponent<engine::BoxCollider>(Vector3(6, 4, 6)).setIsTrigger(true);
    doorway.addComponent<RoomDoorway>().room = &room;

    place(*player, Vector3(0, 0, 4), 0);
    step(20);
    gravitySystem* gravity = registry->getGravitySystem();
    ASSERT_NE(gravity, nullptr);
    ASSERT_FALSE(gravity->isZeroGravityModeOn());
    // The stick forward, as a touch stick's value, until the player is inside.
    auto* router = player->getComponent<playerInputManager>();
    for (int i = 0; i < 600 && !room.objectInsideRoom(player); ++i) {
        router->manualMovementVerticalInput = 1;
        step(1);
    }
    router->manualMovementVerticalInput = 0;
    step(5);
    ASSERT_TRUE(room.objectInsideRoom(player)) << "the player never came into the room";
    EXPECT_TRUE(gravity->isPlayerInsiderGravityRoom());
    EXPECT_TRUE(gravity->isZeroGravityModeOn()) << "the room left the player's gravity as it was";
}

// ---- A bandit brain-washed beside a turret and a fellow bandit ----

class BrainWash : public CharacterWiring {
  protected:
    content::aiCharacterParts convert, fellow;
    manageAITarget* turret = nullptr;
    brainwashAIState* wash = nullptr;

    void SetUp() override {
        CharacterWiring::SetUp();
        auto& factions =
            SceneObject::create(factionSystem::mainManagerName).addComponent<factionSystem>();
        using relation = factionSystem::relationInfo::relationType;
        factions.factionList = {{"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
                                {"Bandits", false, false, false, {{"Player", 0, relation::enemy}}}};
        factions.getFactionStringList();
        // Two bandits side by side, far from the player, and the bandits' turret beside them.
        convert = content::buildAICharacter("Bandit Vek", "Bandits", 1, Vector3(-20, 0, 30), 0);
        fellow = content::buildAICharacter("Bandit Oda", "Bandits", 1, Vector3(-18, 0, 30), 0);
        SceneObject& post = SceneObject::create("Test Turret");
        post.transform().setPosition(Vector3(-19, 0, 33));
        auto& trigger = post.addComponent<engine::SphereCollider>(6.0f);
        trigger.setIsTrigger(true);
        post.addComponent<engine::Rigidbody>().setIsKinematic(true);
        auto& side = post.addComponent<characterFactionManager>();
        side.factionName = "Bandits";
        side.factionIndex = 1;
        turret = &post.addComponent<manageAITarget>();
        turret->fovTrigger = &trigger;
        turret->factionManager = &side;
        // What a dialog choice or a scene event binds: the brain-washing of one bandit.
        SceneObject& event = SceneObject::create("Brain Wash");
        wash = &event.addComponent<brainwashAIState>();
        wash->characterGameObject = convert.body;
        wash->factionToConfigure = "Player";
        wash->setPlayerAsPartner = false;
        step(60);
        ASSERT_TRUE(holds(turret->notEnemies, convert.body)) << "the turret never saw the bandit";
        ASSERT_TRUE(holds(fellow.core->notEnemies, convert.body));
    }
};

// The turret beside a bandit who changed sides sees him anew, as an enemy now.
TEST_F(BrainWash, TheTurretBesideTheConvertTakesHimForAnEnemy) {
    wash->activateState();
    step(30);
    EXPECT_EQ(convert.member->factionName, "Player");
    EXPECT_TRUE(holds(turret->enemies, convert.body)) << "the turret keeps him as a friend";
}

// His fellow bandit, whose detection sphere holds him all along, reports him entering again
// and lists him among its enemies.
TEST_F(BrainWash, HisFellowBanditTakesHimForAnEnemy) {
    wash->activateState();
    step(60);
    EXPECT_TRUE(holds(fellow.core->enemies, convert.body))
        << "the fellow bandit keeps him among the non-enemies";
}

// A bandit hit from far behind, out of his detection sphere, takes the shooter for an enemy.
TEST_F(BrainWash, ABanditHurtFromOutOfSightTakesTheShooterForAnEnemy) {
    ASSERT_NE(player->getComponent<characterFactionManager>(), nullptr);
    ASSERT_FALSE(holds(fellow.core->enemies, player)) << "the bandit knew the player already";
    applyDamage::checkHealth(player, fellow.body, 5, Vector3(0, 0, 1),
                             fellow.body->transform().position() + Vector3(0, 1, 0), player, false,
                             false, false, false, false, false, -1, -1);
    step(5);
    EXPECT_TRUE(holds(fellow.core->enemies, player)) << "the hurt bandit ignores his attacker";
}

// ---- A power aimed in another level than the outskirts ----

// The course has no powers area: the aim key still turns the player's camera to its aim view.
TEST_F(CharacterWiring, AimingAPowerInTheCourseTurnsTheCameraToItsAimView) {
    otherPowers* powers = registry->getOtherPowers();
    playerCamera* camera = registry->getPlayerCamera();
    ASSERT_NE(powers, nullptr);
    ASSERT_NE(camera, nullptr);
    const std::string walking = camera->getCurrentStateName();
    tap(KeyCode::U, 30);
    ASSERT_TRUE(powers->isAimingPower()) << "the aim key did not aim the power";
    EXPECT_TRUE(camera->aimingInThirdPerson) << "the camera stays in its walking view";
    EXPECT_NE(camera->getCurrentStateName(), walking);
}

}  // namespace
