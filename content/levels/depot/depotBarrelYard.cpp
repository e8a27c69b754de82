/*
 * Builds a shooting yard and then plays a scripted visit to it. The build step creates the wall,
 * barrel, crates and bandits and keeps references in one static Yard; the play step puts a
 * Behaviour on the player that reads them, so the build must come first. Once the level time
 * reaches the window, that Behaviour wakes the sleeping objects, adds a HUD and steps through its
 * phases, one function per phase. Phases act through scripted input, and a press is let go in a
 * later frame before the next phase step runs. Each stage reports to the journal, and closing the
 * window removes the bandits and the HUD.
 */
#include "content/levels/depot/depotBarrelYard.h"

#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/localizedFields.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/particleSystemRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ai/AIHealtSliderInfo.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/decalManager.h"
#include "src/combat/damage/decalTypeInformation.h"
#include "src/combat/damage/destroyableObject.h"
#include "src/combat/health/damageInScreen.h"
#include "src/combat/health/damageOnScreenInfoSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/health/healthBarManagementSystem.h"
#include "src/combat/health/playerDamageOnScreenInfoSystem.h"
#include "src/combat/health/playerHealthBarManagementSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/behaviours/lifetime/destroyGameObject.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Where things stand. The player shoots from the stand towards the north; the wall closes the
// yard there, the barrel and its crates stand half way, one bandit beside the barrel and one
// well clear of it.
const Vector3 kStand(22, 0, 13);
const Vector3 kBackOnStrip(3, 0, 1.5f);
// The plane the bullet marks are aimed at. The wall's box is placed 0.15 m behind it and is 0.3 m
// deep, so its near face falls at z 33.85.
constexpr float kWallFace = 33.85f;
// One aim point per shot at the wall. wall() indexes this array with its shot count and stops at
// 3, so the two must change together.
const Vector3 kHoles[3] = {
    {20.2f, 1.9f, kWallFace}, {21.4f, 2.3f, kWallFace}, {22.6f, 1.7f, kWallFace}};
const Vector3 kBarrel(24, 0, 24);
// On the ground these lie about 1.4, 1.6 and 1.7 m from the barrel, all well within the blast
// radius of 5 m.
const Vector3 kCrates[3] = {{25.4f, 0, 24.2f}, {22.9f, 0, 25.1f}, {24.3f, 0, 25.7f}};
// The near bandit is about 2.8 m from the barrel (2.4 east, 1.4 north), inside the blast radius of
// 5. The far one is about 7.6 m away (5.6 east, 5.2 north), outside it. Moving either, or the
// barrel, changes what the aftermath shows.
const Vector3 kNearBandit(26.4f, 0, 25.4f), kFarBandit(29.6f, 0, 29.2f);
constexpr float kBlastRadius = 5, kBlastDamage = 35;
// Names the decal template and is also the prefix holesShown() searches for, so both must go on
// using this one constant.
const char* const kHoleName = "Barrel Yard Bullet Hole";
// The finger the area taps the touch buttons with (the pilot's own stay on the jump and run).
constexpr int kFinger = 30;

// A round dark mark with a soft rim, on a transparent square.
engine::Texture2D& holeTexture() {
    constexpr int size = 32;
    auto& texture = engine::Engine::current()->createSceneAsset<engine::Texture2D>(size, size);
    texture.setName("Barrel Yard Hole Texture");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 samples the middle of the pixel. After doubling, r is 0 at the centre and
            // 1 at the middle of a side: pixel (31, 16) gives dx 0.484, dy 0.016 and r of about
            // 0.97.
            const float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) * 2;
            // Opaque up to 0.55, then a straight fade to nothing at 1. The divisor 0.45 is 1 -
            // 0.55, so the fade starts at exactly 1 with no visible step; r 0.775 gives 0.5. In
            // the corners r exceeds 1, and the last case keeps alpha from going negative.
            const float alpha = r < 0.55f ? 1.0f : (r < 1 ? (1 - r) / 0.45f : 0.0f);
            // The tone changes at 0.45, before the fade begins at 0.55, so a thin, fully opaque,
            // lighter ring surrounds the dark core.
            const float shade = r < 0.45f ? 0.03f : 0.15f;
            texture.setPixel(x, y, Color(shade, shade, shade, alpha));
        }
    texture.apply();
    return texture;
}

// The wall's impact entry: its mark is a projected decal 18 cm across.
int addBrickSurface() {
    // A manager that already exists is reused with its entries; one is created just when there is
    // none.
    decalManager* manager = decalManager::Instance();
    if (!manager) manager = &SceneObject::create("Decal Manager").addComponent<decalManager>();
    SceneObject& hole = SceneObject::createTemplate(kHoleName);
    engine::Decal& decal = hole.addComponent<engine::Decal>();
    engine::Material* mark = engine::Material::create(engine::Shader::find("Unlit/Transparent"));
    mark->setTexture("_MainTex", &holeTexture());
    decal.material = mark;
    decal.size = Vector3(0.18f, 0.18f, 0.1f);
    // Half of the decal's depth of 0.1, which shifts the projection volume by half its length
    // along its own z axis.
    decal.pivot = Vector3(0, 0, 0.05f);
    decalManager::impactInfo entry;
    entry.name = entry.surfaceName = "Yard Brick";
    entry.scorch = &hole;
    manager->impactListInfo.push_back(entry);
    // The position of the entry just added, so 0 when the list was empty before. The wall stores
    // this number, so entries must not be removed or inserted ahead of it afterwards.
    return int(manager->impactListInfo.size()) - 1;
}

// The blast's fireball: one burst of orange sparks thrown up and out from the barrel, gone in a
// moment.
SceneObject& fireballTemplate() {
    // The root carries just the timer that removes the effect; the particles sit on a child, so
    // the child can be turned upwards without turning the root.
    SceneObject& fireball = SceneObject::createTemplate("Barrel Fireball");
    SceneObject& sparks =
        SceneObject::createTemplate("Barrel Fireball Sparks", &fireball.transform());
    sparks.transform().setLocalRotation(engine::Quaternion::euler(-90, 0, 0));  // facing up
    auto& particles = sparks.addComponent<engine::ParticleSystem>();
    particles.main.loop = false;
    particles.main.duration = 0.5f;
    particles.main.startLifetime = engine::MinMaxCurve(0.9f);
    particles.main.startSpeed = engine::MinMaxCurve(5.5f);
    particles.main.startSize = engine::MinMaxCurve(0.2f);
    particles.main.startColor = Color(1, 0.55f, 0.1f, 1);
    particles.main.gravityModifier = engine::MinMaxCurve(0.6f);
    particles.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // No steady stream: with a rate of zero, the single burst at time 0 releases all 150 sparks
    // together.
    particles.emission.rateOverTime = engine::MinMaxCurve(0.0f);
    particles.emission.bursts = {engine::ParticleBurst{0, engine::MinMaxCurve(150.0f)}};
    particles.shape.angle = 85;
    sparks.addComponent<engine::ParticleSystemRenderer>().setSharedMaterial(
        colourMaterial("Barrel Fireball", Color(1, 0.55f, 0.1f, 1)));
    // Longer than the sparks' lifetime of 0.9 s, so the burst has faded before its object is
    // removed.
    fireball.addComponent<destroyGameObject>().timer = 1.5f;
    return fireball;
}

// What the area builds and later takes away again.
struct Yard {
    std::vector<engine::Ref<SceneObject>> shown;  // built inactive, shown when the window opens
    engine::Ref<SceneObject> barrel;
    // May become null while the area runs, because the barrel's object can be destroyed. barrel()
    // reads null as dead.
    engine::Ref<health> barrelLife;
    engine::Ref<health> nearBandit, farBandit;
    // The order matters: aftermath() compares each crate with the start position stored under the
    // same index.
    std::vector<engine::Ref<engine::Rigidbody>> crates;
    // Must be set before bandit() is called, which copies it into each bandit's health settings.
    engine::Ref<SceneObject> barTemplate;
};
// One instance for the whole program, so it outlasts a level. buildBarrelYardArea() resets it
// before filling it, and users test its references before following them.
Yard& yard() {
    static Yard y;
    return y;
}

// The floating bar: a dark frame, the health fill over it, the name above.
SceneObject& barTemplate() {
    SceneObject& bar = SceneObject::createTemplate("Bandit Health Bar");
    auto& rect = bar.addComponent<engine::RectTransform>();
    rect.sizeDelta = {96, 12};
    auto& parts = bar.addComponent<AIHealtSliderInfo>();
    // Anchors on opposite corners with a zero size difference make a part fill its parent whatever
    // the parent's size.
    auto stretch = [](SceneObject& o) -> engine::RectTransform& {
        auto& r = o.addComponent<engine::RectTransform>();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        return r;
    };
    SceneObject& background = SceneObject::createTemplate("Background", &bar.transform());
    stretch(background);
    parts.sliderBackground = &background.addComponent<engine::Image>();
    SceneObject& sliderObject = SceneObject::createTemplate("Slider", &bar.transform());
    engine::RectTransform& area = stretch(sliderObject);
    // On stretched anchors this is a difference from the parent's size: 96 by 12 becomes 92 by 8,
    // leaving 2 units of the dark frame visible on each side.
    area.sizeDelta = {-4, -4};
    auto& slider = sliderObject.addComponent<engine::Slider>();
    SceneObject& fill = SceneObject::createTemplate("Fill", &sliderObject.transform());
    slider.fillRect = &stretch(fill);
    fill.addComponent<engine::Image>().color = Color(0.95f, 0.22f, 0.16f, 1);
    parts.healthSlider = &slider;
    SceneObject& name = SceneObject::createTemplate("Name", &bar.transform());
    auto& nameRect = name.addComponent<engine::RectTransform>();
    // Anchored to the middle of the frame's top edge, with the pivot at the label's own bottom
    // edge, so the offset of 2 leaves a small gap above the bar.
    nameRect.anchorMin = nameRect.anchorMax = {0.5f, 1};
    nameRect.pivot = {0.5f, 0};
    nameRect.sizeDelta = {140, 22};
    nameRect.anchoredPosition = {0, 2};
    auto& text = name.addComponent<engine::Text>();
    text.fontSize = 16;
    text.alignment = engine::TextAnchor::MiddleCenter;
    parts.nameText = &text;
    return bar;
}

// A bandit: a plain figure, tagged as an enemy, with his health, his bar and his numbers.
health& bandit(const char* name, Vector3 at) {
    SceneObject& body = SceneObject::create(name);
    body.setTag("enemy");
    // The given point is on the ground. Raising the body by 0.9, half the collider's height of
    // 1.8, makes the collider reach from the floor to 1.8 m.
    body.transform().setPosition(at + Vector3(0, 0.9f, 0));
    body.addComponent<engine::BoxCollider>(Vector3(0.6f, 1.8f, 0.4f));
    engine::Material* coat = colourMaterial("Bandit Coat", Color(0.35f, 0.22f, 0.14f, 1));
    engine::Material* skin = colourMaterial("Bandit Skin", Color(0.85f, 0.65f, 0.5f, 1));
    engine::Material* scarf = colourMaterial("Bandit Scarf", Color(0.7f, 0.1f, 0.1f, 1));
    // The parts' positions are measured from the ground point, not from the raised body. The
    // heights meet with a slight overlap: legs 0 to 0.84, coat 0.825 to 1.575, head 1.57 to 1.87.
    meshCube("Bandit Legs", at + Vector3(0, 0.42f, 0), Vector3(0.5f, 0.84f, 0.3f),
             colourMaterial("Bandit Trousers", Color(0.15f, 0.15f, 0.2f, 1)), &body.transform());
    meshCube("Bandit Coat", at + Vector3(0, 1.2f, 0), Vector3(0.6f, 0.75f, 0.36f), coat,
             &body.transform());
    meshCube("Bandit Head", at + Vector3(0, 1.72f, 0), Vector3(0.28f, 0.3f, 0.28f), skin,
             &body.transform());
    meshCube("Bandit Scarf", at + Vector3(0, 1.62f, -0.02f), Vector3(0.3f, 0.1f, 0.3f), scarf,
             &body.transform());
    auto& numbers = body.addComponent<damageInScreen>();
    numbers.showScreenInfoEnabled = true;
    numbers.iconOffset = Vector3(0, 1.75f, 0);
    auto& life = body.addComponent<health>();
    // Both values are set together so that the bandit starts at full health.
    life.healthAmount = life.maxHealthAmount = 100;
    life.damageInScreenManager = &numbers;
    life.impactDecalIndex = -1;
    life.settings.enemyHealthSlider = yard().barTemplate;
    life.settings.sliderOffset = Vector3(0, 1.35f, 0);
    life.settings.enemyName = "Bandit";
    life.settings.allyName = "Guard";
    life.settings.enemySliderColor = Color(0.25f, 0.04f, 0.04f, 0.9f);
    life.settings.nameTextColor = Color(1, 1, 1, 1);
    life.settings.healthBarSliderActiveOnStart = true;
    // The bandit's name over his bar in the player's language, written again on a change (he
    // is an enemy all along).
    localizeField(life,
                  [](engine::Component& c) -> std::string& {
                      return static_cast<health&>(c).settings.enemyName;
                  },
                  {});
    // Has to follow localizeField(), because the LocalizedFields component is used here without a
    // null test.
    life.getComponent<LocalizedFields>()->afterChange(
        life, [](engine::Component& c) { static_cast<health&>(c).updateNameWithEnemy(); });
    // Put to sleep once fully set up and listed in shown, which is how setOut() finds him to wake
    // him.
    body.setActive(false);
    yard().shown.emplace_back(&body);
    return life;
}

// The HUD's floating bars and numbers over the yard, drawn for the player.
SceneObject& yardHud(SceneObject& player) {
    // Everything visible or running here hangs below the canvas, so close() can remove the whole
    // HUD by destroying the returned object.
    SceneObject& canvas = SceneObject::create("Barrel Yard HUD");
    canvas.addComponent<engine::RectTransform>();
    // Under the touch controls: a bar or a name passing over a button must not hide it.
    canvas.addComponent<engine::Canvas>().sortingOrder = kTouchControlsSortingOrder - 1;
    auto panel = [&](const char* name) -> SceneObject& {
        SceneObject& p = SceneObject::create(name, &canvas.transform());
        auto& r = p.addComponent<engine::RectTransform>();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        return p;
    };
    SceneObject& bars = panel("Health Bar Info");
    SceneObject& numbers = panel("Damage On Screen Info");
    // Stays null if the player has no components manager, or that has no camera rig; both drawers
    // are then given a null camera.
    engine::Camera* lens = nullptr;
    if (auto* registry = player.getComponent<playerComponentsManager>())
        if (playerCamera* rig = registry->getPlayerCamera()) lens = rig->getMainCamera();

    SceneObject& holder = SceneObject::create("Barrel Yard HUD Drawers", &canvas.transform());
    // The drawers are added while their holder is inactive and it is switched on at the end, so
    // they start with player, camera and parents already filled in. Activating it earlier would
    // let them start with empty fields.
    holder.setActive(false);
    auto& barDrawer = holder.addComponent<playerHealthBarManagementSystem>();
    barDrawer.player = &player;
    barDrawer.mainCamera = lens;
    barDrawer.healtSlidersParent = &bars.transform();
    barDrawer.layer = 0;  // nothing hides a bar in this open yard
    barDrawer.checkBarType = 1;
    // From the stand the farther bandit is about 18 m away, so both bars are well within this
    // range while the player shoots.
    barDrawer.distanceToShowSlider = 60;
    // The pause hub hides these bars while a menu or an action hides the HUD.
    if (auto* hub = player.getComponent<menuPause>()) hub->mainPlayerHealthBarManager = &barDrawer;

    SceneObject& container = SceneObject::createTemplate("Damage Numbers");
    auto& containerRect = container.addComponent<engine::RectTransform>();
    containerRect.sizeDelta = {10, 10};
    SceneObject& number = SceneObject::createTemplate("Damage Number");
    auto& numberRect = number.addComponent<engine::RectTransform>();
    numberRect.sizeDelta = {120, 40};
    auto& numberText = number.addComponent<engine::Text>();
    numberText.fontSize = 34;
    numberText.alignment = engine::TextAnchor::MiddleCenter;
    auto& numberDrawer = holder.addComponent<playerDamageOnScreenInfoSystem>();
    numberDrawer.player = &player;
    numberDrawer.mainCamera = lens;
    numberDrawer.damageNumberParent = &numbers.transform();
    numberDrawer.damageNumberTargetParent = &container;
    numberDrawer.damageNumberText = &number;
    numberDrawer.damageColor = Color(1, 0.8f, 0.15f, 1);
    numberDrawer.movementSpeed = 45;
    numberDrawer.movementAmount = 80;
    numberDrawer.downMovementAmount = 0.25f;
    numberDrawer.maxRadiusToInstantiate = 6;
    holder.setActive(true);
    return canvas;
}

// Plays the area as a player's fingers would: G draws and holsters the pistol, the right mouse
// button aims and leaves the aim, the left one fires; the look input turns the view onto each
// point before the shot.
class BarrelYardArea : public engine::Behaviour {
  public:
    // May be null, in which case note() writes nothing.
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerWeaponsManager> weapons;
    Ref<playerInputManager> router;

    // At most one action happens per frame: opening, closing, letting go of a press, or one phase
    // step. The closing test stands before the release and the phases, so the window ends on time
    // whatever the phase is waiting for.
    void update() override {
        // Called ahead of the early returns, so it also runs outside the window and after the last
        // phase.
        progress.keep(phase);
        const float now = levelTime();
        // Played by hand, the yard stands set out from the start, its bandits and their bars
        // shown, and stays for the player to shoot.
        if (AreaDriver::playedByHand()) {
            // Happens once, since the phase becomes done straight afterwards and later frames find
            // it so.
            if (phase == Phase::waiting) setOut();
            phase = Phase::done;
            return;
        }
        if (now < kBarrelYardStart || phase == Phase::done) return;
        engine::InputSystem* input = engine::InputSystem::current();
        // If something is missing, the frame is passed over with the phase unchanged, and the same
        // tests run again next frame.
        if (!input || !weapons || !router) return;
        if (phase == Phase::waiting) {
            open();
            return;
        }
        // Closing half a second early has everything released and removed before the window's end
        // is reached.
        if (now > kBarrelYardEnd - 0.5f) {
            close();
            return;
        }
        // Runs before the release and the delay tests below, so the view goes on turning during
        // those frames too. The phases get the result as it was before they choose a new look
        // point.
        const bool onTarget = steerLook();
        // A press lasts from one update to the next. The frame that lets go does nothing else, so
        // a second press cannot overwrite the record of what is still held.
        if (held) {
            letGo();
            return;
        }
        // Cuts the shooting short to leave time for lowering the weapon and walking back. The
        // comparison relies on the order of the enum: phases from unaiming onwards are not
        // interrupted. A delay already set by next() still runs out first.
        if (now > kBarrelYardEnd - 9 && phase < Phase::unaiming) {
            note("barrel yard: out of time");
            phase = Phase::unaiming;
        }
        if (now < waitUntil) return;
        const Frame frame{now, transform().position(), onTarget};
        // Indexed by the number of the phase, so each entry must stand at its enumerator's place:
        // barrel is 5, and steps[5] is its function. A new phase needs an entry at the same
        // position here, or the later ones run the wrong function.
        static constexpr PhaseStep steps[] = {
            &BarrelYardArea::waiting,    &BarrelYardArea::walking,    &BarrelYardArea::drawing,
            &BarrelYardArea::wall,       &BarrelYardArea::countHoles, &BarrelYardArea::barrel,
            &BarrelYardArea::blast,      &BarrelYardArea::aftermath,  &BarrelYardArea::unaiming,
            &BarrelYardArea::holstering, &BarrelYardArea::leaving,    &BarrelYardArea::home,
            &BarrelYardArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)(frame);
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        Vector3 at;     // the player's place
        bool onTarget;  // the view was on the look point when the frame began
    };
    using PhaseStep = void (BarrelYardArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void waiting(const Frame&) {}
    void walking(const Frame& f) {
        // The yard is shot with the pistol: another weapon brought from the level before is
        // changed on the way, with the next-weapon key.
        if (weapons->currentWeaponName != kPistolWeapon.name &&
            weapons->checkIfWeaponEnabledByName(kPistolWeapon.name) &&
            !weapons->weaponsAreMoving()) {
            // Pressed again every half second until the pistol is the current weapon, as one press
            // may bring up another weapon first. If the pistol is not enabled, this branch is
            // skipped and the visit goes on with the weapon at hand.
            press("Next Weapon", KeyCode::Q, "change to the Pistol");
            waitUntil = f.now + 0.5f;
            return;
        }
        // Distance on the ground, ignoring height. Standing 0.3 m off on both axes is 0.42 m and
        // passes; 0.4 and 0.3 make 0.5 m and the phase waits.
        if (std::hypot(f.at.x - kStand.x, f.at.z - kStand.z) > 0.45f) return;
        note("barrel yard: at the stand facing the barrel and the wall");
        press("Draw", KeyCode::G, "draw the " + weapons->currentWeaponName);
        next(Phase::drawing, 0.1f);
    }
    void drawing(const Frame&) {
        // Asked each frame until the weapon is in hand. There is no limit of its own; the
        // out-of-time test in update() ends a draw that does not finish.
        if (!weapons->isPlayerCarringWeapon()) return;
        lookAt(kHoles[0]);
        click("Aim", 1, "aim the " + weapons->currentWeaponName);
        next(Phase::wall, 0.8f);
    }
    void wall(const Frame& f) {
        // Reached on the fourth visit: shots 0, 1 and 2 each fire and come back to this phase
        // after 0.7 s, then the count is 3.
        if (shots == 3) {
            // The last round is still in flight; the count waits for it to land.
            next(Phase::countHoles, 0.8f);
            return;
        }
        lookAt(kHoles[shots]);
        // The first value was measured against the look point from before this call, the second
        // against the one just set. After a shot the old point may still be on target while the
        // next hole is not, so both must agree before firing.
        if (!f.onTarget || !steerLook()) return;
        click("Fire", 0, "shoot the wall");
        // Counts clicks, not hits; the marks themselves are counted in countHoles().
        ++shots;
        next(Phase::wall, 0.7f);
    }
    void countHoles(const Frame&) {
        note("barrel yard: bullet holes on the wall: " + std::to_string(holesShown()));
        // Slightly above the middle of the 1.2 m tall barrel. The view turns towards it during the
        // delay set below.
        lookAt(kBarrel + Vector3(0, 0.7f, 0));
        next(Phase::barrel, 1.6f);
    }
    void barrel(const Frame& f) {
        const health* drum = yard().barrelLife.get();
        // A missing barrel counts as dead, because its object may already have been destroyed.
        if (!drum || drum->dead) {
            crateStart.clear();
            for (const auto& c : yard().crates)
                crateStart.push_back(c ? c->transform().position() : Vector3());
            // A bandit who no longer exists is recorded as 0.
            nearBefore = yard().nearBandit ? yard().nearBandit->healthAmount : 0;
            next(Phase::blast, 0);
            return;
        }
        // Limits the attempts to four, so a barrel that survives does not hold up the rest of the
        // visit.
        if (barrelShots == 4) {
            note("barrel yard: the barrel stood through every shot");
            next(Phase::unaiming, 0);
            return;
        }
        if (!f.onTarget || !steerLook()) return;
        click("Fire", 0, "shoot the barrel");
        ++barrelShots;
        next(Phase::barrel, 0.6f);
    }
    void blast(const Frame&) {
        note("barrel yard: the barrel blows apart");
        next(Phase::aftermath, 1.2f);
    }
    void aftermath(const Frame&) {
        int pushed = 0;
        // Both lengths are checked and missing crates are skipped. A crate counts as pushed when
        // it lies more than 0.3 m from its recorded place: 0.4 m counts, a small settling shift
        // does not.
        for (size_t i = 0; i < yard().crates.size() && i < crateStart.size(); ++i)
            if (const engine::Rigidbody* c = yard().crates[i].get())
                if (Vector3::distance(c->transform().position(), crateStart[i]) > 0.3f) ++pushed;
        note("barrel yard: the blast pushed " + std::to_string(pushed) + " of " +
             std::to_string(yard().crates.size()) + " crates");
        const health* near = yard().nearBandit.get();
        const health* far = yard().farBandit.get();
        // A bandit who no longer exists gets no line. The format drops decimals, so a health of 65
        // reads "65 of 100".
        if (near)
            note("barrel yard: the bandit by the barrel is hurt, health " +
                 format("%.0f", near->healthAmount) + " of " +
                 format("%.0f", near->maxHealthAmount));
        if (far)
            note("barrel yard: the bandit by the far wall is untouched, health " +
                 format("%.0f", far->healthAmount));
        next(Phase::unaiming, 2.5f);
    }
    void unaiming(const Frame&) {
        // From the next frame steerLook() releases the look input instead of turning the view.
        looking = false;
        // The same button enters and leaves the aim, so it is clicked only while aiming. This
        // phase can also be reached before the aim was taken, when time runs out, and a click
        // would then raise the weapon.
        if (weapons->isAimingWeapons()) click("Aim", 1, "leave the aim");
        next(Phase::holstering, 0.5f);
    }
    void holstering(const Frame&) {
        // The draw key also holsters, so it is held back until the weapon has stopped moving. The
        // phase then repeats: press, wait 0.4 s, look again, and go on once the hands are empty.
        if (weapons->currentWeaponIsMoving() || weapons->changingWeapon) return;
        if (weapons->isPlayerCarringWeapon()) {
            press("Draw", KeyCode::G, "holster the " + weapons->currentWeaponName);
            next(Phase::holstering, 0.4f);
            return;
        }
        note("barrel yard: holstered");
        walk("walk back to the strip", kBackOnStrip, false);
        next(Phase::leaving, 0.5f);
    }
    void leaving(const Frame& f) {
        if (std::hypot(f.at.x - kBackOnStrip.x, f.at.z - kBackOnStrip.z) > 0.6f) return;
        note("barrel yard: back on the strip");
        // Set directly, as no delay is needed. Home does nothing but wait, and close() takes it as
        // proof that the player got back.
        phase = Phase::home;
    }
    void home(const Frame&) {}
    void done(const Frame&) {}

    enum class Phase {
        waiting,
        walking,
        drawing,
        wall,
        countHoles,
        barrel,
        blast,
        aftermath,
        unaiming,
        holstering,
        leaving,
        home,
        done
    };
    Phase phase = Phase::waiting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"depotBarrelYard"};
    // In level time, on the same clock as levelTime(); phase functions are not called before it.
    float waitUntil = 0;
    int shots = 0, barrelShots = 0;
    // What the hands hold down for a frame: a key, a mouse button or a finger on a touch button.
    enum class Held { key, mouse, finger };
    // Just one thing is held at a time. The fields below describe it and have meaning only while
    // this is true.
    bool held = false;
    Held heldBy = Held::key;
    int heldButton = 0;
    KeyCode heldKey = KeyCode::G;
    // Kept from touch down to touch up, so the finger lifts where it landed.
    Vector2 fingerAt;
    Vector3 lookPoint;
    bool looking = false;
    // Filled when the barrel is found dead, with one entry per crate, a zero vector standing in
    // for a missing one so that the indices match.
    std::vector<Vector3> crateStart;
    float nearBefore = 0;
    Ref<SceneObject> hud;

    // The window opens: the yard's objects show and the player's HUD draws their bars and
    // numbers; the pilot takes him to the stand.
    void setOut() {
        // References are tested because an object may have been destroyed before the window
        // opened, as can happen to the barrel after a load.
        for (const auto& o : yard().shown)
            if (o) o->setActive(true);
        hud = &yardHud(sceneObject());
    }
    void open() {
        setOut();
        note("barrel yard: a wall, a barrel among three crates and two bandits with their bars");
        // The visit runs to a point on the way first, then walks the last stretch to the stand;
        // walking() watches for the arrival.
        walk("run north-east to the barrel yard", Vector3(12, 0, 10.5f), true);
        walk("walk onto the barrel yard's stand", kStand, false);
        phase = Phase::walking;
    }
    // The window closes: the bandits, their bars and the numbers' HUD go.
    void close() {
        // Nothing lets go after this, since update() returns early once the phase is done; a key,
        // button or finger would otherwise stay down.
        if (held) letGo();
        looking = false;
        // Called once more with looking off, so that the look input is released; later frames no
        // longer reach it.
        steerLook();
        // Just the bandits and the HUD are removed. The wall, the crates and a barrel that still
        // stands are left in the level.
        for (health* h : {yard().nearBandit.get(), yard().farBandit.get()})
            if (h) engine::Object::destroy(&h->sceneObject());
        if (hud) engine::Object::destroy(hud.get());
        // Must be tested before the phase is overwritten with done below.
        if (phase != Phase::home) note("barrel yard: did not reach the strip");
        note("barrel yard: the bandits and their bars are gone");
        phase = Phase::done;
    }
    static int holesShown() {
        int n = 0;
        // Looks at all decals under the shared parent. The rfind test at position 0 means "starts
        // with", so a copy with something added to the template's name still counts, while
        // inactive marks do not.
        for (engine::Transform* child : decalManager::getDecalParent()->children())
            if (child->sceneObject().name().rfind(kHoleName, 0) == 0 &&
                child->sceneObject().activeInHierarchy())
                ++n;
        return n;
    }
    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + line);
    }
    // The delay starts now, not at the end of an earlier one. Passing the current phase repeats it
    // later, which is how the shots are spaced.
    void next(Phase p, float delay) {
        phase = p;
        waitUntil = levelTime() + delay;
    }
    // Without a pilot no step is queued, and the phase waiting for the arrival stays until the
    // time limits in update() move it on.
    void walk(const char* what, Vector3 point, bool run) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, run, 0.3f)});
    }
    // The weapons' action `action` for `what`: on the keyboard scheme its key, on the touch
    // scheme (where keys and mouse buttons reach no action) a tap on its touch button.
    void press(const char* action, KeyCode key, const std::string& what) {
        // The touch button is tried first. A false result means that touch is not in use or no
        // button could be found, and the key is pressed instead.
        if (tapTouchButton(action, what)) return;
        note(std::string("barrel yard: press ") + engine::keyCodeName(key) + ", " + what);
        AreaDriver::hands().pressKey(key);
        held = true;
        heldBy = Held::key;
        heldKey = key;
    }
    void click(const char* action, int button, const std::string& what) {
        if (tapTouchButton(action, what)) return;
        note(std::string("barrel yard: ") + (button == 0 ? "left" : "right") + " mouse button, " +
             what);
        AreaDriver::hands().pressMouseButton(button);
        held = true;
        heldBy = Held::mouse;
        heldButton = button;
    }
    // Returns true once the finger is down, and false with nothing pressed or noted, so the caller
    // can fall back to a key or mouse button.
    bool tapTouchButton(const char* action, const std::string& what) {
        const inputManager& table = levelActionTable();
        if (!table.usingTouchControls) return false;
        const inputManager::Axes* bound = levelAction("Weapons", action);
        // A panel index below 1 counts as having no touch button. The button index must lie inside
        // the list: with 12 buttons, 0 to 11 pass. Negative values are turned away before the cast
        // to size_t, which would make them huge.
        if (!bound || bound->touchButtonPanelIndex < 1 || bound->currentTouchButtonIndex < 0 ||
            bound->currentTouchButtonIndex >= static_cast<int>(table.touchButtonList.size()))
            return false;
        const touchButtonListener* button =
            table.touchButtonList[static_cast<size_t>(bound->currentTouchButtonIndex)].get();
        auto* rect = button ? button->sceneObject().getComponent<engine::RectTransform>() : nullptr;
        if (!rect) return false;
        const auto corners = rect->worldCorners();
        // Corners 0 and 2 are diagonal opposites, so their average is the middle of the button:
        // (100, 40) and (180, 120) give (140, 80).
        fingerAt = Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        note(std::string("barrel yard: tap ") + action + ", " + what);
        AreaDriver::hands().touchDown(kFinger, fingerAt);
        held = true;
        heldBy = Held::finger;
        return true;
    }
    // Releases exactly what was recorded at the press, so heldBy and its matching field must be
    // set whenever held becomes true.
    void letGo() {
        engine::ScriptedInput& hands = AreaDriver::hands();
        switch (heldBy) {
            case Held::key:
                hands.releaseKey(heldKey);
                break;
            case Held::mouse:
                hands.releaseMouseButton(heldButton);
                break;
            case Held::finger:
                hands.touchUp(kFinger, fingerAt);
                break;
        }
        held = false;
    }
    void lookAt(const Vector3& point) {
        lookPoint = point;
        looking = true;
    }
    // Uses weapons and router without testing them, so it relies on update() having checked both
    // first. With no view or no look point it returns false, which also keeps the shooting phases
    // from firing.
    bool steerLook() {
        engine::Transform* view = weapons->getMainCameraTransform();
        if (!view) return false;
        if (!looking) {
            releaseLook(*router);
            return false;
        }
        return steerLookToward(*router, *view, lookPoint);
    }
};

}  // namespace

void buildBarrelYardArea(std::vector<std::string>& journal) {
    Yard& y = yard();
    // Drops the references of an earlier build. Without this the lists would grow on a rebuild,
    // and the crates' saved names, numbered from the list's size, would no longer start at 1.
    y = Yard();
    // Both shared managers are created only if the scene does not have them yet, before the
    // bandits who use bars and numbers are made.
    if (!healthBarManagementSystem::Instance())
        SceneObject::create(healthBarManagementSystem::mainManagerName)
            .addComponent<healthBarManagementSystem>();
    if (!SceneObject::find(damageOnScreenInfoSystem::getMainManagerName()))
        SceneObject::create(damageOnScreenInfoSystem::getMainManagerName())
            .addComponent<damageOnScreenInfoSystem>();
    y.barTemplate = &barTemplate();

    // The wall at the yard's north end, its bricks an impact entry of their own.
    const int brick = addBrickSurface();
    SceneObject& wall =
        box("Barrel Yard Wall", Vector3(22, 1.6f, kWallFace + 0.15f), Vector3(12, 3.2f, 0.3f));
    // Ties the wall to the impact entry added above. The wall is not listed in shown, so unlike
    // the barrel, crates and bandits it stands from the moment it is built.
    wall.addComponent<decalTypeInformation>().impactDecalIndex = brick;

    // The barrel: a health of 15 whose death blows it apart, damaging and pushing what stands
    // within 5 m.
    engine::Material* red = colourMaterial("Explosive Barrel Paint", Color(0.8f, 0.12f, 0.08f, 1));
    SceneObject& drum =
        meshCube("Explosive Barrel", kBarrel + Vector3(0, 0.6f, 0), Vector3(0.8f, 1.2f, 0.8f), red);
    drum.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    engine::Material* band = colourMaterial("Explosive Barrel Band", Color(0.95f, 0.8f, 0.1f, 1));
    // The bands are 0.84 wide against the barrel's 0.8, so they stand out 0.02 on each side and
    // their faces do not coincide with the paint.
    for (float h : {0.35f, 0.85f})
        meshCube("Explosive Barrel Band", kBarrel + Vector3(0, h, 0), Vector3(0.84f, 0.08f, 0.84f),
                 band, &drum.transform());
    auto& blast = drum.addComponent<destroyableObject>();
    blast.destroyedParticles = &fireballTemplate();
    blast.useExplosionForceWhenDestroyed = true;
    blast.explosionRadius = kBlastRadius;
    blast.explosionDamage = kBlastDamage;
    blast.explosionForce = 9;
    blast.forceMode = engine::ForceMode::Impulse;
    blast.applyExplosionForceToVehicles = false;
    blast.meshesExplosionForce = 6;
    blast.meshesExplosionRadius = 4;
    blast.meshesExplosionForceMode = engine::ForceMode::Impulse;
    blast.timeToFadePieces = 3;
    auto& drumLife = drum.addComponent<health>();
    drumLife.healthAmount = drumLife.maxHealthAmount = 15;
    drumLife.objectIsCharacter = false;
    drumLife.settings.useHealthSlider = false;
    drumLife.impactDecalIndex = -1;
    // The listeners capture checked references instead of raw pointers, so a call after the
    // component is gone does nothing.
    engine::Ref<destroyableObject> blastRef(&blast);
    drumLife.deadFuncionCall.addListener([blastRef] {
        if (blastRef) blastRef->destroyObject();
    });
    // Blown apart, the barrel stays gone in a level built again from a later save.
    elementOnScene& kept = makeLevelObjectPersistent(drum, "explosive barrel", {});
    engine::Ref<elementOnScene> keptRef(&kept);
    // A second listener on the same death: the first sets off the blast, this one records the
    // barrel as no longer present in the scene's saved state.
    drumLife.deadFuncionCall.addListener([keptRef] {
        if (keptRef) keptRef->setElementActiveStateToMainElementOnSceneManager(false);
    });
    engine::Ref<SceneObject> drumRef(&drum);
    // When the saved state reports the barrel inactive, its object is destroyed without going
    // through the death event, so the blast is not set off from here.
    kept.eventOnObjectInactive.addListener([drumRef] {
        if (drumRef) SceneObject::destroy(drumRef.get());
    });
    drum.setActive(false);
    y.shown.emplace_back(&drum);
    y.barrel = &drum;
    y.barrelLife = &drumLife;

    // Three loose crates round the barrel.
    engine::Material* wood = colourMaterial("Yard Crate Wood", Color(0.62f, 0.45f, 0.24f, 1));
    for (const Vector3& at : kCrates) {
        SceneObject& crate =
            meshCube("Yard Crate", at + Vector3(0, 0.4f, 0), Vector3(0.8f, 0.8f, 0.8f), wood);
        crate.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        auto& body = crate.addComponent<engine::Rigidbody>();
        // The crates are given a rigidbody so that the blast can push them; the bandits have just
        // a collider.
        body.setMass(15);
        // Where the blast threw it, a load puts it back.
        makeLooseObjectPersistent(crate, "crate " + std::to_string(y.crates.size() + 1));
        crate.setActive(false);
        y.shown.emplace_back(&crate);
        y.crates.emplace_back(&body);
    }

    // The template for the bars is already in the Yard at this point. Each call also adds the
    // bandit to shown, asleep.
    y.nearBandit = &bandit("Barrel Yard Bandit", kNearBandit);
    y.farBandit = &bandit("Barrel Yard Lookout", kFarBandit);
    // What the blast took of the bandits' health, a save keeps.
    // (Switched off till the window, they count as present all the same.)
    makeHealthPersistent(*y.nearBandit, "bandit by the barrel").elementActiveState = true;
    makeHealthPersistent(*y.farBandit, "lookout").elementActiveState = true;
    journal.push_back(
        "barrel yard: a wall, an explosive barrel, three crates and two bandits north-east of "
        "the strip");
}

// The component sits on the player's own object, so its transform is the player's place. A missing
// weapons manager or input manager leaves a null reference, and update() then does nothing in the
// scripted visit.
void playBarrelYardArea(LevelPlayer& player) {
    auto& area = player.object.addComponent<BarrelYardArea>();
    // Held as a plain pointer, so the journal must live at least as long as this component.
    area.journal = &player.journal;
    area.pilot = &player.pilot;
    area.weapons = player.object.getComponent<playerWeaponsManager>();
    area.router = player.object.getComponent<playerInputManager>();
}

}  // namespace content
