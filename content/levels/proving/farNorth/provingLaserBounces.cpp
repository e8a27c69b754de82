#include "content/levels/proving/farNorth/provingLaserBounces.h"

#include <string>
#include <vector>

#include "content/levels/proving/provingAbilityKit.h"
#include "content/levels/proving/provingFarNorth.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector2.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/props/laserDevice.h"
#include "src/devices/props/setLaserRefractions.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerShieldSystem.h"
#include "src/powers/powerEffects/laserPlayer.h"
#include "src/ui/localization/localizedText.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kStation = "laser bounces";
constexpr const char* kShieldName = "Shield";
constexpr const char* kGroup = "Bounce Lab";
constexpr const char* kConsole = "Bounce Lab Console";
// The beam's bounces the lab starts with, and the most its slider sets.
constexpr int kStartBounces = 2, kMostBounces = 6;
// The slider's value the pilot sets.
constexpr int kSetBounces = 5;
constexpr float kSliderWidth = 360;

// The court: two mirror walls 10 m apart running west from x -9, the emitter east of them
// shining west along z 140 to a backstop at the court's west end.
constexpr float kNorthMirrorZ = 145, kSouthMirrorZ = 135, kBeamZ = 140;
const Vector3 kEmitter(-3, 1.3f, kBeamZ);
const Vector3 kCatchSpot(-13, 0, kBeamZ);
const Vector3 kBelowBeam(-13, 0, 137.5f);
const Vector3 kCourtEast(-7, 0, 137.5f);
// The view is turned onto this point of the north mirror (at the view's own height): from the
// catch spot the beam meets the mirror a little west of straight ahead, and zigzags west.
constexpr float kAimX = -13.8f;
// The console at the court's south-east corner, and the way to it from the far north.
const Vector3 kConsolePost(-5, 0.7f, 130.7f);
const Vector3 kConsoleStand(-5, 0, 129.8f);
const Vector3 kBesideConsole(-7, 0, 129.8f);
const Vector3 kFarNorthNorthEast(42, 0, 121);
const Vector3 kLabGate(-6, 0, 121);

// The lab's ground, north of the far north's ground.
bool onLabGround(Vector3 p) {
    return p.x > -31 && p.x < 1 && p.z > 124 && p.z < 151;
}

int playerLayer() {
    return engine::LayerMask::nameToLayer("Player");
}

struct BounceParts {
    engine::Ref<laserDevice> emitter;
    engine::Ref<electronicDevice> console;
    engine::Ref<SceneObject> screen;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> value;
    engine::Ref<setLaserRefractions> control;
    std::vector<engine::Ref<SceneObject>> marks;
    // The player's side, made as he first sets foot on the lab's ground.
    engine::Ref<playerShieldSystem> shield;
    engine::Ref<laserPlayer> beam;
};
BounceParts& bounceParts() {
    static BounceParts parts;
    return parts;
}

// A line with a material of its own whose tint is the beam's colour.
void beamLine(SceneObject& object, Color tint, const char* name) {
    auto& line = object.addComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.05f;
    line.startColor = line.endColor = tint;
    engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
    look->setName(name);
    look->setColor(tint);
    look->setColor("_TintColor", tint);
    line.setSharedMaterial(look);
}

// The lab's shield for the player: the shield with its force field's look before his chest, and
// his own beam at his right hand that carries a caught beam on.
void giveLabShield(SceneObject& body) {
    BounceParts& p = bounceParts();
    playerAbilitiesSystem* manager = provingAbilities(body);
    if (!manager || p.shield) return;
    auto* registry = body.getComponent<playerComponentsManager>();
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;

    SceneObject& field = SceneObject::create("Lab Shield Field", &body.transform());
    field.transform().setLocalPosition(Vector3(0, 1.2f, 0.7f));
    giveBoxLook(field, Vector3(1.4f, 2, 0.08f));
    giveColourLook(field, Color(0.3f, 0.7f, 1, 0.45f), "Lab Shield Field");
    field.setActive(false);

    SceneObject& beamObject = SceneObject::create("Lab Shield Beam", &body.transform());
    beamObject.transform().setLocalPosition(Vector3(0.25f, 1.3f, 0.3f));
    beamLine(beamObject, Color(1, 1, 1, 1), "Lab Shield Beam");
    auto& beam = beamObject.addComponent<laserPlayer>();
    beam.layer.value = ~((1 << kTriggerVolumeLayer) | (1 << playerLayer()));
    beam.laserDamage = 0;
    beam.reflactionLimit = kStartBounces;
    beam.player = &body;
    if (camera) beam.mainCameraTransform = camera->getCameraTransform();
    beamObject.setActive(false);

    auto& shield = body.addComponent<playerShieldSystem>();
    shield.Name = kShieldName;
    shield.abilityDescription = "Raises an energy shield whose force field catches lasers";
    shield.abilityEnabled = true;
    shield.shieldEnabled = true;
    shield.useInputOnPressDown = true;
    // Its step after each physics step shows the beam while a power is aimed.
    shield.updateAbilityActive = true;
    shield.shield = &field;
    shield.playerLaserGameObject = &beamObject;
    shield.laserPlayerManager = &beam;
    shield.mainOtherPowers = powersOf(body);
    if (camera) shield.mainCameraTransform = camera->getCameraTransform();
    shield.mainPlayerAbilitiesSystem = manager;
    manager->abilityInfoList.push_back(&shield);
    p.shield = &shield;
    p.beam = &beam;
}

// The shield's key, read on the lab's ground only: it picks the shield and presses it, which
// raises it or lowers it.
class LabShieldKey : public engine::Behaviour {
  public:
    engine::Ref<playerAbilitiesSystem> abilities;

    // The lab hands its shield over as the player first sets foot on its ground.
    void update() override {
        if (!bounceParts().shield && onLabGround(transform().position()))
            giveLabShield(sceneObject());
    }
    void inputRaiseShield() {
        playerAbilitiesSystem* a = abilities.get();
        if (!a || !bounceParts().shield || !onLabGround(transform().position())) return;
        a->inputSelectAndPressDownNewAbility(kShieldName);
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputRaiseShield", &LabShieldKey::inputRaiseShield);
        return &table;
    }
};

class LaserBouncesStation : public FarNorthStation {
  public:
    LaserBouncesStation() : FarNorthStation(kStation, kLaserBouncesStart, kLaserBouncesEnd) {}

    engine::Ref<engine::Transform> view;

  private:
    bool looking_ = false, onTarget_ = false;
    Vector3 lookPoint_;
    float nextPress_ = 0;
    bool fieldWasOn_ = false;

    static playerShieldSystem* shield() { return bounceParts().shield.get(); }
    static bool beamShown() {
        laserPlayer* b = bounceParts().beam.get();
        return b && b->sceneObject().activeInHierarchy();
    }
    bool aiming() const {
        otherPowers* p = powersOf(sceneObject());
        return p && p->isAimingPower();
    }
    // The bounces the shield's beam makes: its line's hits, one point each after its start,
    // less the last, where it ends.
    static int bounces() {
        laserPlayer* b = bounceParts().beam.get();
        engine::LineRenderer* line = b ? b->lRenderer.get() : nullptr;
        if (!line || !beamShown()) return -1;
        int hits = 0;
        for (int i = 1; i < line->positionCount(); ++i) {
            if ((line->getPosition(i) - line->getPosition(i - 1)).magnitude() < 0.01f) break;
            ++hits;
        }
        return hits - 1;
    }
    static std::string beamEnd() {
        laserPlayer* b = bounceParts().beam.get();
        const engine::Collider* c = b ? b->hit.collider.get() : nullptr;
        return c ? c->sceneObject().name() : std::string("nothing");
    }
    static std::string sliderText() {
        engine::Text* t = bounceParts().value.get();
        return t ? t->text : std::string("?");
    }

    void watch() override {
        auto* router = sceneObject().getComponent<playerInputManager>();
        if (router && view && looking_) {
            // The view is turned level: the point keeps to the view's height, which the camera
            // may still be changing on its way into the aim view.
            lookPoint_.y = view->position().y;
            onTarget_ = steerLookToward(*router, *view, lookPoint_);
        }
        const bool on = shield() && shield()->isLaserForceFieldActive();
        if (on != fieldWasOn_)
            note(on ? "the emitter's beam falls on the shield: its force field is on"
                    : "the force field is off");
        fieldWasOn_ = on;
    }
    void stopLooking() {
        looking_ = false;
        if (auto* router = sceneObject().getComponent<playerInputManager>()) releaseLook(*router);
    }
    // Actions: the view turned onto the north mirror at its own height.
    void aimAtMirror() {
        actions.push_back({0, [this] {
                               const float y = view ? view->position().y : 1.6f;
                               lookPoint_ = Vector3(kAimX, y, kNorthMirrorZ - 0.2f);
                               looking_ = true;
                               onTarget_ = false;
                               return true;
                           }});
        actions.push_back({0, [this] { return onTarget_; }});
    }
    // Actions: the aim key until a power is aimed, or no longer aimed.
    void aimKey(bool state, const char* what) {
        actions.push_back({0.2f, [this, state, what] {
                               if (aiming() == state) return true;
                               if (levelTime() < nextPress_) return false;
                               nextPress_ = levelTime() + 0.6f;
                               tap(KeyCode::U, what);
                               return false;
                           }});
    }
    // Actions: into the beam below it, the beam caught, aimed and read, and out of it again.
    void catchAndAim(const char* reading) {
        walk(kCourtEast, "walk into the court");
        walk(kBelowBeam, "walk west below the emitter's beam");
        walk(kCatchSpot, "step north into the emitter's beam");
        actions.push_back({0, [this] { return shield() && shield()->isLaserForceFieldActive(); }});
        aimKey(true, "press U, aim a power");
        aimMirror(reading);
        aimKey(false, "press U, stop aiming");
        walk(kBelowBeam, "step south out of the beam");
        actions.push_back({0.3f, [this] {
                               note(std::string("out of the beam: ") +
                                    (beamShown() ? "the shield's beam still shows"
                                                 : "the shield's beam is gone"));
                               return true;
                           }});
        walk(kCourtEast, "walk east out of the court");
    }
    void aimMirror(const char* reading) {
        aimAtMirror();
        actions.push_back({0.5f, [this, reading] {
                               if (!beamShown()) return false;
                               note(std::string(reading) + ": the shield's beam bounces " +
                                    std::to_string(bounces()) + " times and ends on the " +
                                    beamEnd());
                               if (bounces() == kSetBounces)
                                   frameKeyMoment(Vector3(-6, 7, 131), Vector3(-19, 1.5f, 140));
                               return true;
                           }});
        actions.push_back({0.3f, [this] {
                               stopLooking();
                               return true;
                           }});
    }
    // The slider pressed at `bounces`: a click, or a finger on a touch screen.
    bool pressSlider(int at) {
        BounceParts& p = bounceParts();
        SceneObject* mark = at >= 0 && at < static_cast<int>(p.marks.size())
                                ? p.marks[static_cast<size_t>(at)].get()
                                : nullptr;
        const std::string what = std::to_string(at) + " on the lab's slider";
        if (!touchJoystick::checkTouchPlatform()) return click(mark, "click " + what);
        auto* rect = mark ? mark->getComponent<engine::RectTransform>() : nullptr;
        if (!rect || !mark->activeInHierarchy() || AreaDriver::playedByHand()) return false;
        const auto corners = rect->worldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const Vector2 spot(centre.x, centre.y);
        engine::ScriptedInput& fingers = engine::InputSystem::current()->scripted();
        fingers.touchDown(0, spot);
        fingers.touchUp(0, spot, engine::Time::frameCount() + 2);
        note("touch " + what);
        return true;
    }

    void begin() override {
        note("the slider shows " + sliderText());
        walkOut();
        walk(kFarNorthNorthEast, "walk north along the far north's east side");
        walk(kLabGate, "walk west along the far north's north edge");
        walk(kBesideConsole, "walk north onto the lab's ground");
        actions.push_back({0, [this] {
                               if (!shield()) return false;
                               note("the lab hands the player its shield");
                               return true;
                           }});
        actions.push_back({0.3f, [this] { return tap(kLabShieldKey, "press [, the shield"); }});
        actions.push_back({0.3f, [this] {
                               note(shield() && shield()->isShieldActive()
                                        ? "the shield is up"
                                        : "the shield does not come up");
                               return true;
                           }});
        catchAndAim("before the slider moves");
        walk(kBesideConsole, "walk south to the console");
        walk(kConsoleStand, "walk to the console");
        actions.push_back({0.4f, [this] { return use(kConsole); }});
        actions.push_back({0.2f, [] {
                               SceneObject* s = bounceParts().screen.get();
                               return s && s->activeInHierarchy();
                           }});
        actions.push_back({0.5f, [this] { return pressSlider(kSetBounces); }});
        actions.push_back({0.5f, [this] {
                               engine::Slider* s = bounceParts().slider.get();
                               note("the slider shows " + sliderText() +
                                    format(" (its value %.0f)", s ? s->value() : -1));
                               return true;
                           }});
        actions.push_back(
            {0.3f, [this] { return tap(KeyCode::E, "press E to leave the console"); }});
        walk(kBesideConsole, "step west from the console");
        catchAndAim("after the slider moved");
        walk(kLabGate, "walk south off the lab's ground");
        walk(kFarNorthNorthEast, "walk east along the far north's north edge");
        walkBack();
    }
};

// The console's menu: a panel with the slider of the beam's bounces and its value, shown while
// the console is used; the marks are the places along the slider of each whole value.
void buildMenu(electronicDevice& console, setLaserRefractions& control) {
    BounceParts& p = bounceParts();
    SceneObject& canvas = menuCanvas("Bounce Lab Screen", 6);
    SceneObject& panel =
        menuPanel(canvas, "Bounce Lab Menu", Vector2(460, 220), Color(0.06f, 0.08f, 0.12f, 0.92f));
    engine::Text& title = menuLabel(panel, "", Vector2(0, 70), 26);
    QRN::Localization::writeLocalizedText(title, "Laser bounces");
    SceneObject& bar = menuPanel(panel, "Bounce Lab Slider", Vector2(kSliderWidth, 26),
                                 Color(0.15f, 0.18f, 0.24f, 1));
    SceneObject& fill =
        menuPanel(bar, "Bounce Lab Slider Fill", Vector2(0, 0), Color(0.95f, 0.35f, 0.25f, 1));
    fill.getComponent<engine::Image>()->raycastTarget = false;
    auto& slider = bar.addComponent<engine::Slider>();
    slider.fillRect = fill.getComponent<engine::RectTransform>();
    slider.setMinValue(0);
    slider.setMaxValue(kMostBounces);
    slider.setWholeNumbers(true);
    slider.setValueWithoutNotify(kStartBounces);
    for (int v = 0; v <= kMostBounces; ++v) {
        SceneObject& mark =
            SceneObject::create("Bounce Lab Slider Mark " + std::to_string(v), &bar.transform());
        auto& rect = mark.addComponent<engine::RectTransform>();
        rect.anchoredPosition =
            Vector2(-kSliderWidth / 2 + kSliderWidth * static_cast<float>(v) / kMostBounces, 0);
        rect.sizeDelta = Vector2(6, 26);
        p.marks.push_back(&mark);
    }
    engine::Text& value = menuLabel(panel, "", Vector2(0, -55), 30);
    value.text = std::to_string(kStartBounces);
    control.textValue = &value;
    // The slider's moves reach the control with the slider itself, as the menu binds them.
    slider.onValueChanged.addPersistentListener(control, &setLaserRefractions::getSliderValue,
                                                &slider);
    canvas.setActive(false);
    const engine::Ref<SceneObject> shown(&canvas);
    console.useEventOnStartUsingDevice = true;
    console.eventOnStartUsingDevice.addListener([shown] {
        if (SceneObject* s = shown.get()) s->setActive(true);
    });
    console.useEventOnStopUsingDevice = true;
    console.eventOnStopUsingDevice.addListener([shown] {
        if (SceneObject* s = shown.get()) s->setActive(false);
    });
    p.screen = &canvas;
    p.slider = &slider;
    p.value = &value;
}

}  // namespace

void buildLaserBouncesStation(std::vector<std::string>& journal) {
    BounceParts& p = bounceParts();
    p = {};
    provingFarNorthGround();
    const Color grey(0.45f, 0.45f, 0.43f, 1);
    // The lab's ground overlaps the far north's by a metre.
    provingBlock("Bounce Lab Ground", Vector3(-15, -0.5f, 137.5f), Vector3(32, 1, 27), grey);

    // The mirrors: tall walls facing each other across the court, and the backstop closing its
    // west end, which takes the emitter's beam while nobody catches it.
    const Color mirror(0.7f, 0.8f, 0.85f, 1);
    provingBlock("Bounce Lab North Mirror", Vector3(-19.5f, 2, kNorthMirrorZ), Vector3(21, 4, 0.3f),
                 mirror);
    provingBlock("Bounce Lab South Mirror", Vector3(-19.5f, 2, kSouthMirrorZ), Vector3(21, 4, 0.3f),
                 mirror);
    provingBlock("Bounce Lab Backstop", Vector3(-30.2f, 2, kBeamZ), Vector3(0.3f, 4, 9.7f),
                 Color(0.4f, 0.4f, 0.4f, 1));

    // The emitter: a housing and, just before it, a bouncing beam shining west.
    provingBlock("Bounce Lab Emitter Housing", kEmitter + Vector3(0.35f, 0, 0),
                 Vector3(0.4f, 0.4f, 0.4f), Color(0.3f, 0.3f, 0.35f, 1));
    SceneObject& emitterObject = SceneObject::create("Bounce Lab Emitter");
    emitterObject.transform().setPosition(kEmitter);
    emitterObject.transform().setRotation(Quaternion::lookRotation(Vector3(-1, 0, 0)));
    beamLine(emitterObject, Color(1, 0.3f, 0.2f, 1), "Bounce Lab Emitter Beam");
    auto& emitter = emitterObject.addComponent<laserDevice>();
    emitter.layer.value = ~(1 << kTriggerVolumeLayer);
    emitter.lasertype = laserDevice::laserType::refraction;
    emitter.shieldAbilityName = kShieldName;
    p.emitter = &emitter;

    // The console: its post, the device the use key reaches (which hands the user to the
    // slider's control and moves the view before the post, freeing the cursor), and its menu.
    provingBlock("Bounce Lab Console Post", kConsolePost, Vector3(0.5f, 1.4f, 0.3f),
                 Color(0.25f, 0.3f, 0.4f, 1));
    electronicDevice& console = provingDevice(kConsole, kConsoleStand + Vector3(0, 1, 0),
                                              Vector3(2.4f, 2, 2), "Set the bounces");
    hidePromptWhileUsed(console);
    SceneObject& viewPoint =
        SceneObject::create("Bounce Lab Console View", &console.sceneObject().transform());
    viewPoint.transform().setPosition(kConsoleStand + Vector3(0, 1.5f, -0.4f));
    console.sceneObject().addComponent<moveCameraToDevice>().cameraPosition = &viewPoint;
    auto& control = console.sceneObject().addComponent<setLaserRefractions>();
    control.shieldAbilityName = kShieldName;
    console.sendCurrentPlayerOnEvent = true;
    console.setCurrentPlayerEvent.addPersistentListener(control,
                                                        &setLaserRefractions::setCurrentPlayer);
    p.console = &console;
    p.control = &control;
    buildMenu(console, control);
    journal.push_back(
        "proving: the bounce lab's emitter shines west at x -3, z 140 between its mirrors, its "
        "console at x -5, z 131");
}

void playLaserBouncesStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto& station = body.addComponent<LaserBouncesStation>();
    station.journal = &player.journal;
    auto* registry = body.getComponent<playerComponentsManager>();
    if (playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr)
        station.view = camera->getCameraTransform();
    auto* router = body.getComponent<playerInputManager>();
    playerAbilitiesSystem* manager = provingAbilities(body);
    if (!router || !manager) return;
    auto& key = body.addComponent<LabShieldKey>();
    key.abilities = manager;
    addLevelKeyGroup(*router, kGroup, {{kShieldName, kLabShieldKey, "["}},
                     {{kShieldName, 0, inputManager::buttonType::getKeyDown}});
    router->bindInputHandler(kGroup, kShieldName, key, "inputRaiseShield");
    // On a phone the shield's button shows on the lab's ground.
    const auto onTheGround = [b = engine::Ref<SceneObject>(&body)] {
        return b && onLabGround(b->transform().position());
    };
    addUseTouchButton(body, "Abilities", "Lab Shield Button", kGroup, kShieldName, onTheGround);
}

}  // namespace content
