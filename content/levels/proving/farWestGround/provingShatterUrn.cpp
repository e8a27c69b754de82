/*
 * Sets out a clay urn, the component that shatters it and the club that strikes it, then queues
 * the pilot's walk that takes the club, hits the urn and counts the pieces. The build function
 * fills a static record of references which the play function and the station read back, so
 * building has to come first. A blow goes from the club's hit component to the urn's surface
 * component, whose event starts the shatter and calls the log.
 */
#include "content/levels/proving/farWestGround/provingShatterUrn.h"

#include <string>

#include "content/levels/proving/farWestGround/provingFarWestGround.h"
#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/slicing/runtimeShatterRecursive.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kClub = "Urn Club";
constexpr const char* kRack = "Urn Club Rack";
// piecesOnTheGround looks for this name followed by " shard", so the urn's name and that count
// have to change together.
constexpr const char* kUrnName = "Clay Urn";
// The rack north-east of the urn; the player takes the club west of the rack (coming round its
// south end), then walks west up to the urn, facing it.
const Vector3 kRackAt(-169, 0, 11), kRackStand(-169.9f, 0, 11), kSouthOfRack(-170.5f, 0, 8);
// The centre's height, 0.45, is half the urn's height of 0.9, which puts its foot at y 0.
const Vector3 kUrn(-174, 0.45f, 5), kUrnSize(0.6f, 0.9f, 0.6f);
// The urn's east face is at x -174 + 0.3 = -173.7, so the strike spot at -173.1 stands 0.6 away
// from it, along the same z.
const Vector3 kEastOfUrn(-171.5f, 0, 5), kStrike(-173.1f, 0, 5);

// References that may be empty: the readers test each one before using it.
struct UrnParts {
    Ref<SceneObject> urn;
    Ref<runtimeShatterRecursive> shatter;
    Ref<SceneObject> clubTemplate;
};
UrnParts& urnParts() {
    // Made on the first call and kept for the whole run, so it outlives a level;
    // buildShatterUrnStation empties it before setting anything out.
    static UrnParts parts;
    return parts;
}

// The pieces of the urn now in the scene and active.
int piecesOnTheGround() {
    int n = 0;
    // rfind with position 0 can match at the start of the name alone, so this is a prefix test:
    // "Clay Urn shard 2" counts, while "Clay Urn" itself does not.
    for (surfaceToSlice* s : engine::findObjectsOfType<surfaceToSlice>())
        if (s->sceneObject().activeInHierarchy() &&
            s->sceneObject().name().rfind(std::string(kUrnName) + " shard", 0) == 0)
            ++n;
    return n;
}

// The journal's account of the urn breaking, written as it breaks.
class UrnLog : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void broken() {
        runtimeShatterRecursive* shatter = urnParts().shatter.get();
        // The build sets this list to the urn alone, so its size tells the pieces once the shatter
        // has put them there. This listener is added after the one that starts the shatter for
        // that reason. A shatter that is gone counts as 0.
        const int count = shatter ? static_cast<int>(shatter->objectsToShatter.size()) : 0;
        line("the blow shatters the urn, its pieces shatter in turn: " + std::to_string(count) +
             " pieces fall");
        frameKeyMoment(kUrn + Vector3(3, 1.6f, 2.5f), kUrn + Vector3(0, -0.2f, 0));
    }

  private:
    void line(const std::string& what) {
        // Without a journal the line is dropped.
        if (journal) journal->push_back(timeStamp() + "shatter urn: " + what);
    }
};

class ShatterUrnStation : public FarWestStation {
  public:
    ShatterUrnStation() : FarWestStation("shatter urn", kShatterUrnStart, kShatterUrnEnd) {}

  private:
    // Gives "nothing" both when the player has no melee runner and when nothing is carried. The
    // steps in begin compare against the club's name and against that very word.
    std::string inHand() const {
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        return runner && runner->carryingObject ? runner->getCurrentMeleeWeaponName()
                                                : std::string("nothing");
    }
    // Whole means the urn's own active flag, the same one the save reads; an urn that no longer
    // exists counts as broken.
    bool urnWhole() const {
        SceneObject* urn = urnParts().urn.get();
        return urn && urn->activeSelf();
    }
    void begin() override {
        walkToFarWest();
        walk(kSouthOfRack, "walk west, south of the club's rack");
        walk(kRackStand, "walk to the club's rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        // Answers false while anything but the club is in hand, so the note is written with the
        // club taken.
        actions.push_back({0.3f, [this] {
                               if (inHand() != kClub) return false;
                               note(std::string("the club is in hand; the urn stands ") +
                                    (urnWhole() ? "whole" : "broken"));
                               return true;
                           }});
        walk(kEastOfUrn, "walk south, east of the urn");
        walk(kStrike, "step west up to the urn");
        actions.push_back({0.3f, [this] { return mouseTap(0, "left mouse button, strike"); }});
        // Counts 1.5 s on, well inside the 8 s the pieces are given before they vanish.
        actions.push_back({1.5f, [this] {
                               note(std::string("the urn is ") + (urnWhole() ? "whole" : "gone") +
                                    "; " + std::to_string(piecesOnTheGround()) +
                                    " pieces lie on the ground");
                               return true;
                           }});
        actions.push_back({0.3f, [this] { return tap(KeyCode::V, "press V, sheathe the club"); }});
        actions.push_back({0.3f, [this] { return inHand() == "nothing"; }});
        // The pieces vanish a while after the shatter.
        actions.push_back({9.0f, [this] {
                               note(std::to_string(piecesOnTheGround()) +
                                    " pieces are left a while later");
                               return true;
                           }});
        walkHomeFromFarWest();
    }
};

// The club: the training sword's shape, one heavy swing.
SceneObject& clubTemplate() {
    SceneObject& club = createNamedSwordTemplate(kTriggerVolumeLayer, kClub);
    auto* weapon = club.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    // Keeps the first attack alone. A list that came empty would get one default entry, so front()
    // below is valid either way.
    weapon->attackInfoList.resize(1);
    weapon->attackInfoList.front().staminaUsedOnAttack = 0;
    // Its blows report what they meet that takes no damage, so a surface's events run.
    if (hitCombat* trigger = weapon->mainHitCombat.get())
        trigger->sendMessageOnSurfaceWithNoDamageDetected = true;
    return club;
}

}  // namespace

void buildShatterUrnStation(std::vector<std::string>& journal) {
    provingFarWestGround();
    // Drops the references of an earlier build before new ones are stored.
    urnParts() = {};
    auto& log = SceneObject::create("Shatter Urn Log").addComponent<UrnLog>();
    log.journal = &journal;

    SceneObject& urn = SceneObject::create(kUrnName);
    urn.transform().setPosition(kUrn);
    urn.addComponent<engine::BoxCollider>(kUrnSize);
    giveBoxLook(urn, kUrnSize);
    giveColourLook(urn, Color(0.72f, 0.42f, 0.26f, 1), kUrnName);
    // What the pieces inherit: they may be cut by a blade, and they vanish 8 s after the break.
    auto& marker = urn.addComponent<surfaceToSlice>();
    // The delay below counts only with this flag set.
    marker.destroySlicedPartsAfterDelay = true;
    marker.delayToDestroySlicedParts = 8;
    auto* inside = engine::Material::create(engine::Shader::find("Standard"));
    inside->setName("Clay Urn Inside");
    inside->setColor(Color(0.5f, 0.27f, 0.16f, 1));
    marker.crossSectionMaterial = inside;

    // The shatter: two passes, the pieces pushed off and given markers.
    auto& shatter = SceneObject::create("Clay Urn Shatter").addComponent<runtimeShatterRecursive>();
    // The shatter starts from the urn alone, and its size is what the log reports after the blow.
    shatter.objectsToShatter = {&urn};
    shatter.numberOfShatters = 2;
    shatter.crossSectionMaterial = inside;
    shatter.addSliceComponentToPieces = true;
    shatter.applyForceOnShatter = true;
    shatter.forceToApplyToCutPart = 2.5f;
    // As a change of velocity the 2.5 acts without regard to mass, so light and heavy pieces get
    // the same push.
    shatter.forceMode = engine::ForceMode::VelocityChange;

    // A blow that meets the urn sets the shatter off.
    auto& surface = urn.addComponent<meleeAttackSurfaceInfo>();
    surface.surfaceName = "Clay";
    surface.useEventOnSurfaceDetected = true;
    surface.eventOnSurfaceDeteceted.addPersistentListener(
        shatter, &runtimeShatterRecursive::activateShatterOnObject);
    // Added second, after the shatter's own listener, because the log reads the list the shatter
    // works on.
    surface.eventOnSurfaceDeteceted.addPersistentListener(log, &UrnLog::broken);

    // A save keeps the urn broken: its pieces are gone a few seconds after the blow, and a
    // load sets out nothing where it stood.
    const Ref<SceneObject> whole(&urn);
    makeLevelObjectPersistent(urn, "clay urn",
                              {yesNoStat(
                                  "Shattered", [whole] { return whole && !whole->activeSelf(); },
                                  [whole](bool shattered) {
                                      // Acts on a saved true alone: false leaves the urn standing
                                      // as it was built.
                                      if (whole && shattered) whole->setActive(false);
                                  })});

    urnParts().urn = &urn;
    urnParts().shatter = &shatter;
    urnParts().clubTemplate = &clubTemplate();
    journal.push_back("proving: a clay urn and a club's rack on the far west ground");
}

void playShatterUrnStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* manager = body.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    SceneObject* club = urnParts().clubTemplate.get();
    // Leaves before anything is registered when a part is missing, so the player gets neither a
    // rack nor a station without a weapon behind it.
    if (!manager || !runner || !club) return;
    // The last value is the list's size before the push, which is the new entry's own index: with
    // two weapons present the club gets 2.
    manager->meleeWeaponPrefabInfoList.push_back(
        {kClub, club, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    // The weapon list, this profile, the rack and the station's check of the hand all go by the
    // same name, kClub.
    profile.Name = kClub;
    runner->grabbedWeaponInfoList.push_back(std::move(profile));
    provingBladeRack(kRack, kRackAt, body, kClub);
    body.addComponent<ShatterUrnStation>().journal = &player.journal;
}

}  // namespace content
