/*
 * Turns a weapon's fire button into a magnet for three crates and scripts a pilot who gathers them
 * and throws them at a board. The build function makes the board and the crates; the play function
 * makes the weapon, and addAttraction() takes away its rounds and binds the button's press, hold
 * and release to the attraction. The attraction drives a charge bar, which a small behaviour shows
 * or hides as the weapon is taken up or put away. Both functions leave what they made in one
 * static set of parts, from which the station's notes read the crates, the charge and the board's
 * health.
 */
#include "content/levels/proving/farSouthGround/provingAttractor.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingFarSouth.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/special/attrackObjectsSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// From here the crates at z -92.5 are 2.5 m to the south and the board at z -100 is 10 m off.
// kBoard is both the board's centre and the point the pilot aims at, so moving it moves the two
// together.
const Vector3 kStand(-20, 0, -90);
const Vector3 kBoard(-20, 1.2f, -100);
// Put on the crates by the build function and looked for by the attraction; the two must agree or
// no crate is found.
constexpr const char* kCrateTag = "attractable";
constexpr int kCrates = 3;

// A tool: its magazine is never spent; the fire button's press, hold and release reach the
// attraction.
const fireWeaponTable kAttractorWeapon{"Attractor", 9, 1, 0, true, 0, 0.1f, false, 0.5f, 0};

struct AttractorParts {
    engine::Ref<attrackObjectsSystem> attractor;
    engine::Ref<health> board;
    engine::Ref<engine::Slider> charge;
    engine::Ref<SceneObject> crates[kCrates];
};
AttractorParts& attractorParts() {
    static AttractorParts parts;
    return parts;
}

class AttractorStation : public FarSouthStation {
  public:
    AttractorStation() : FarSouthStation("attractor", kAttractorStart, kAttractorEnd) {}

  private:
    // How many crates float above the ground, and the farthest south any crate lies.
    std::string crates() const {
        int up = 0;
        // South is negative z, so starting from 0 lets the first crate on this ground take over:
        // crates at z -93, -97 and -99 give -99. With no crate left it stays 0.
        float south = 0;
        for (const auto& crate : attractorParts().crates) {
            // A crate that is gone is passed over, yet the total in the text stays kCrates: one
            // gone and two in the air reads "2 of 3 crates float".
            if (!crate) continue;
            const Vector3 at = crate->transform().position();
            // A crate on the ground has its centre at 0.25 and the attraction point is at 1.8, so
            // a limit of 1 m tells the two apart.
            if (at.y > 1) ++up;
            south = at.z < south ? at.z : south;
        }
        char text[96];
        std::snprintf(text, sizeof text, "%d of %d crates float, the farthest at z %.0f", up,
                      kCrates, static_cast<double>(south));
        return text;
    }
    // A charge or a board health of -1 means that the part is missing, which sets it apart from an
    // empty bar or a board with no health left.
    std::string status() const {
        const AttractorParts& p = attractorParts();
        char text[160];
        std::snprintf(text, sizeof text, "%s; the charge bar %.0f, the board %.0f",
                      crates().c_str(), static_cast<double>(p.charge ? p.charge->value() : -1),
                      static_cast<double>(p.board ? p.board->getCurrentHealthAmount() : -1));
        return text;
    }

    void begin() override {
        note("before: " + status());
        goTo(kStand, "walk to the attractor's crates");
        takeUp(kAttractorWeapon.name, kBoard);
        // The button stays down through the two notes that follow, so they show the charge early
        // and late in the same hold.
        actions.push_back({0.2f, [this] { return holdFire("hold the left mouse button"); }});
        actions.push_back({0.4f, [this] {
                               note("gathered: " + status());
                               return true;
                           }});
        actions.push_back({0.9f, [this] {
                               note("charged: " + status());
                               frameKeyMoment(Vector3(-16, 2.5f, -89), Vector3(-20, 1.5f, -93));
                               return true;
                           }});
        // No delay here, so the "charged" note just before it gives the charge that the throw goes
        // with.
        actions.push_back({0, [this] { return releaseFire("let go of the left mouse button"); }});
        // The pause gives the crates time to cover the 7.5 m or so from the attraction point to
        // the board before its health is read.
        actions.push_back({1.5f, [this] {
                               note("thrown: " + status());
                               return true;
                           }});
        putAway();
        backToTheStrip();
    }
};

// The charge bar shows while the attractor is in the player's hands, not over the quick slots
// wherever he walks.
class ChargeBarWithTheAttractor : public engine::Behaviour {
  public:
    engine::Ref<playerWeaponSystem> attractor;
    engine::Ref<SceneObject> bar;
    void lateUpdate() override {
        const playerWeaponSystem* held = attractor.get();
        SceneObject* shown = bar.get();
        // A weapon that is gone counts as not in hand, so the bar is hidden then too. setActive is
        // called only when the state has to change, not every frame.
        const bool inHand = held && held->carryingWeapon();
        if (shown && shown->activeSelf() != inHand) shown->setActive(inHand);
    }
};

// The HUD's charge bar: a thin bar low in the middle of the screen, shown with the attractor.
engine::Slider& addChargeBar(playerWeaponSystem& attractor) {
    SceneObject& canvas = menuCanvas("Attractor HUD", 4);
    SceneObject& bar = SceneObject::create("Attractor Charge Bar", &canvas.transform());
    // The behaviour sits on the canvas and not on the bar, so that hiding the bar does not switch
    // off the object that has to show it again.
    auto& shown = canvas.addComponent<ChargeBarWithTheAttractor>();
    shown.attractor = &attractor;
    shown.bar = &bar;
    anchoredRect(bar, {0.5f, 0.12f}, {0, 0}, {240, 10});
    bar.addComponent<engine::Image>().color = Color(0.1f, 0.1f, 0.12f, 0.6f);
    auto& slider = bar.addComponent<engine::Slider>();
    SceneObject& fill = SceneObject::create("Fill", &bar.transform());
    auto& rect = fill.addComponent<engine::RectTransform>();
    // Anchors from corner to corner with no added size stretch the fill over the whole bar; the
    // slider then sizes it through fillRect as its value changes.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    fill.addComponent<engine::Image>().color = Color(0.3f, 0.8f, 1, 0.9f);
    slider.fillRect = &rect;
    slider.setValueWithoutNotify(0);
    // Starts hidden; the behaviour on the canvas shows it once the weapon is carried.
    bar.setActive(false);
    return slider;
}

void addAttraction(IKWeaponSystem& weapon, SceneObject& player) {
    // The weapon must already have its weaponSystemManager, which is dereferenced here. The
    // settings are taken by reference, so the changes below reach the weapon itself.
    playerWeaponSystem& firearm = *weapon.weaponSystemManager;
    weaponInfo& w = firearm.weaponSettings;
    // No rounds: the fire button's press, hold and release reach the attraction.
    w.projectilePosition.clear();
    w.useRayCastShoot = false;
    w.weaponWithAbility = true;
    // The three flags go with the three listeners bound further down, one for each phase of the
    // button.
    w.useDownButton = w.useHoldButton = w.useUpButton = true;

    // The crates float 2.5 m ahead of the player, at head height.
    SceneObject& point = SceneObject::create("Attraction Point", &player.transform());
    // The place is local to the player, so the point moves and turns with him. With the pilot at
    // the stand facing south it comes to (-20, 1.8, -92.5), right above the middle crate.
    point.transform().setLocalPosition(Vector3(0, 1.8f, 2.5f));
    auto& a = firearm.sceneObject().addComponent<attrackObjectsSystem>();
    a.attractionEnabled = true;
    // Steered by velocity, so they hang still at the point rather than swing through it.
    a.attractionApplyForce = false;
    // The outer crates lie about 2.7 m from the stand and 1.8 m from the attraction point, so all
    // three are well within reach.
    a.attractionRadius = 5;
    a.attractionVelocity = 6;
    a.layerToSearch.value = kPlayerShotLayers;
    a.layerToDamage.value = kPlayerShotLayers;
    a.tagToLocate = {kCrateTag};
    a.attractionPosition = &point.transform();
    a.mainPlayerWeaponSystem = &firearm;
    a.powerSlider = &addChargeBar(firearm);
    w.downButtonAction.addPersistentListener(a, &attrackObjectsSystem::inputGrabObjects);
    w.holdButtonAction.addPersistentListener(a, &attrackObjectsSystem::inputHoldToLaunchObject);
    w.upButtonAction.addPersistentListener(a, &attrackObjectsSystem::inputReleaseToLaunchObject);
    attractorParts().attractor = &a;
    attractorParts().charge = a.powerSlider;
}

}  // namespace

void buildAttractorStation(std::vector<std::string>& journal) {
    provingFarSouthGround();
    SceneObject& board = provingBlock("Attractor Target Board", kBoard, Vector3(2.4f, 2.4f, 0.3f),
                                      Color(0.75f, 0.7f, 0.55f, 1));
    attractorParts().board = &provingTarget(board, 200);
    const Vector3 crateSize(0.5f, 0.5f, 0.5f);
    // Gives x -21, -20 and -19, which leaves half a metre between crates half a metre wide. Their
    // y of 0.25 is half their height, so they rest on the ground.
    for (int i = 0; i < kCrates; ++i) {
        SceneObject& crate = provingCrate(
            "Attractor Crate", Vector3(-21 + static_cast<float>(i), 0.25f, -92.5f), crateSize, 1.5f,
            Color(0.6f, 0.4f, 0.2f, 1), "crate " + std::to_string(i + 1));
        crate.setTag(kCrateTag);
        attractorParts().crates[i] = &crate;
    }
    journal.push_back("proving: the attractor's crates lie at z -92.5 on the far south ground");
}

void playAttractorStation(LevelPlayer& player) {
    // Without a weapon the attraction and its bar are left out, but the station is still added.
    if (IKWeaponSystem* weapon = addStationWeapon(player.object, kAttractorWeapon))
        addAttraction(*weapon, player.object);
    player.object.addComponent<AttractorStation>().journal = &player.journal;
}

}  // namespace content
