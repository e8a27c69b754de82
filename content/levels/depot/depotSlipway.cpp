#include "content/levels/depot/depotSlipway.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/menuPilot.h"
#include "content/ui/menuWidgets.h"
#include "content/vehicles/hoverboardTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/mathf.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/uiScreen.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/input/touch/touchJoystick.h"
#include "src/ui/localization/localizedText.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/hoverBoardController.h"
#include "src/vehicles/controllers/vehicleInterface.h"
#include "src/vehicles/hud/vehicleInteractionPanelSystem.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kDriverName = "Slipway Driver";
constexpr const char* kVehiclesGroup = "Vehicles";
constexpr const char* kDevicesGroup = "Devices";
constexpr const char* kUseAction = "Activate Device";

// The slipway runs south from the yard's edge; the board stands at its head facing down it.
const Vector3 kBoardAt(0, 0.9f, -51.5f);
// Where the player stands to get on: west of the board, inside its reach.
const Vector3 kBoardSide(-1.3f, 0, -51.5f);
// The loop the board is driven round: down the slipway, east and back up its east side.
const Vector3 kLoop[] = {Vector3(0, 0, -60), Vector3(6, 0, -66), Vector3(10, 0, -58),
                         Vector3(7, 0, -53)};
constexpr float kLoopReach = 2.5f;
// The run back from the slipway's head takes about 13 s: the ride ends by then.
constexpr float kRideEnd = kSlipwayEnd - 14;
// The strip's point the player runs back to.
const Vector3 kStripPoint(4, 0, -3);

// The world's screen position of a UI object's centre.
Vector2 screenCentre(const SceneObject& object) {
    const auto* rect = object.getComponent<engine::RectTransform>();
    if (!rect) return Vector2();
    const auto corners = rect->worldCorners();
    const Vector3 c = (corners[0] + corners[2]) * 0.5f;
    return Vector2(c.x, c.y);
}

// Plays the area: the scheme switch, the touch get-in, the drive on the touch stick, the touch
// get-off and the switch back.
class SlipwayArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    std::vector<Ref<SceneObject>> objects;
    Ref<hoverBoardController> board;
    Ref<IKDrivingSystem> rider;
    Ref<SceneObject> lightsSwitch;
    Ref<SceneObject> player;
    Ref<playerInputManager> router;
    Ref<vehicleInteractionPanelSystem> getInPanel;
    Ref<SceneObject> getInCanvas;
    Ref<menuPause> hub;
    Ref<engine::Button> controlsRow;
    Ref<engine::Text> controlsLabel;
    Ref<touchButtonListener> pauseButton, getInButton, useButton;
    Ref<DemoPilot> pilot;

    void update() override {
        progress.keep(phase);
        const float now = levelTime();
        const bool inWindow = now >= kSlipwayStart && now < kSlipwayEnd;
        setAreaActive(inWindow);
        // The get-in panel takes vehicle entry off the use key, so it works only in this
        // area's window: elsewhere in the level (the test track) vehicles are entered with it.
        if (vehicleInteractionPanelSystem* panel = getInPanel.get();
            panel && panel->vehicleInteractionEnabled != inWindow) {
            if (!inWindow) panel->setCurrentVehicleDetected(nullptr);
            panel->vehicleInteractionEnabled = inWindow;
        }
        if (!inWindow || !player || !router || !board || !rider) return;
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return;
        // A release and the next press go to separate frames, or the tap is lost.
        if (tapped) {
            releaseMouse();
            tapped = false;
            return;
        }
        if (heldKey != KeyCode::None) {
            AreaDriver::hands().releaseKey(heldKey);
            heldKey = KeyCode::None;
        }
        // The get-in panel shows while it offers a vehicle.
        if (SceneObject* c = getInCanvas.get()) {
            const bool offered = getInPanel && getInPanel->vehicleDetected;
            if (c->activeSelf() != offered) c->setActive(offered);
        }
        const bool touch = levelActionTable().usingTouchControls;
        const bool seated = rider->isPassengerAboard(player.get());
        if (now > kRideEnd && phase < Phase::braking && phase > Phase::waiting) {
            note("time is up: off the board");
            phase = Phase::braking;
        }
        static constexpr PhaseStep steps[] = {
            &SlipwayArea::waiting,    &SlipwayArea::pausingOn,    &SlipwayArea::switchingOn,
            &SlipwayArea::offered,    &SlipwayArea::gettingOn,    &SlipwayArea::panel,
            &SlipwayArea::driving,    &SlipwayArea::braking,      &SlipwayArea::gettingOff,
            &SlipwayArea::pausingOff, &SlipwayArea::switchingOff, &SlipwayArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, touch, seated});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        bool touch;
        bool seated;
    };
    using PhaseStep = void (SlipwayArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void waiting(const Frame& f) {
        Vector3 d = kBoardSide - player->transform().position();
        d.y = 0;
        if (d.magnitude() > 0.8f && f.now < kSlipwayStart + 15) return;
        note("at the board: press the pause key (Escape)");
        pressKey(KeyCode::Escape);
        phase = Phase::pausingOn;
    }

    void pausingOn(const Frame&) {
        if (hub && hub->gamePaused && clickRow()) phase = Phase::switchingOn;
    }

    void switchingOn(const Frame& f) {
        if ((hub && hub->gamePaused) || !f.touch) return;
        note("the game resumes on the touch scheme: the touch controls are on the screen");
        since = f.now;
        phase = Phase::offered;
    }

    void offered(const Frame& f) {
        if (getInPanel && getInPanel->vehicleDetected) {
            note(std::string("the get-in panel offers the Hoverboard's driver seat") +
                 (getInPanel->vehicleDriverText ? " (" + getInPanel->vehicleDriverText->text + ")"
                                                : std::string()) +
                 ": tap the get-in button");
            tap(getInButton.get());
            since = f.now;
            phase = Phase::gettingOn;
        } else if (f.now > since + 3) {
            note("the get-in panel offers nothing");
            giveUp(f.now);
        }
    }

    void gettingOn(const Frame& f) {
        if (f.seated) {
            note(std::string("on the board, its engine runs: ") +
                 (board->isTurnedOn ? "yes" : "no"));
            // The finger takes over from the pilot's stick.
            router->manualControlActive = false;
            since = f.now;
            phase = Phase::panel;
        } else if (f.now > since + 1.5f) {
            note("the get-in button did not seat the player");
            giveUp(f.now);
        }
    }

    void panel(const Frame& f) {
        if (f.now < since + 0.4f) return;
        if (SceneObject* lights = lightsSwitch.get(); lights && lights->activeInHierarchy()) {
            note("the board's panel is up: tap its lights switch");
            tapped = pressMouseOn(*lights);
        } else {
            note("the board's panel is not shown");
        }
        since = f.now;
        loopIndex = 0;
        phase = Phase::driving;
    }

    void driving(const Frame& f) { drive(f.now); }

    void braking(const Frame& f) {
        const float speed = board->currentSpeed;
        if (!f.seated) {
            liftFinger();
            phase = Phase::gettingOff;
            return;
        }
        if (speed > 1) {
            holdStick(Vector2(0, -1));
            return;
        }
        if (fingerDown) {
            liftFinger();
            return;
        }
        note(format("stopped at z %.0f: tap the use button", board->transform().position().z));
        tap(useButton.get());
        since = f.now;
        phase = Phase::gettingOff;
    }

    void gettingOff(const Frame& f) {
        if (!f.seated) {
            const Vector3 at = player->transform().position();
            note(format("off the board at x %.0f", at.x) + format(", z %.0f", at.z) +
                 ": tap the pause button on the screen");
            tap(pauseButton.get());
            phase = Phase::pausingOff;
        } else if (f.now > since + 1.5f) {
            phase = Phase::braking;
        }
    }

    void pausingOff(const Frame&) {
        if (hub && hub->gamePaused && clickRow()) phase = Phase::switchingOff;
    }

    void switchingOff(const Frame& f) {
        if ((hub && hub->gamePaused) || f.touch) return;
        note("the game resumes on the keyboard scheme: the touch controls are gone");
        router->manualControlActive = true;
        runBack(f.now);
        phase = Phase::done;
    }

    void done(const Frame&) {}

    enum class Phase {
        waiting,
        pausingOn,
        switchingOn,
        offered,
        gettingOn,
        panel,
        driving,
        braking,
        gettingOff,
        pausingOff,
        switchingOff,
        done
    };
    Phase phase = Phase::waiting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"depotSlipway"};
    bool active = false;
    bool tapped = false;
    bool fingerDown = false;
    bool drivingNoted = false;
    KeyCode heldKey = KeyCode::None;
    float since = 0;
    int loopIndex = 0;

    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "slipway: " + what);
    }

    void runBack(float now) {
        if (DemoPilot* p = pilot.get())
            p->addSteps(
                {DemoPilot::walkToStep(now, "run north onto the strip", kStripPoint, true, 0.6f)});
    }

    // Something did not happen: the player goes back on the keyboard scheme if he can, and
    // back to the strip.
    void giveUp(float now) {
        router->manualControlActive = true;
        if (levelActionTable().usingTouchControls) {
            tap(pauseButton.get());
            phase = Phase::pausingOff;
            return;
        }
        runBack(now);
        phase = Phase::done;
    }

    void setAreaActive(bool state) {
        if (state == active) return;
        active = state;
        for (const Ref<SceneObject>& o : objects)
            if (SceneObject* s = o.get()) s->setActive(state);
        if (!state)
            if (SceneObject* c = getInCanvas.get()) c->setActive(false);
    }

    void pressKey(KeyCode key) {
        AreaDriver::hands().pressKey(key);
        heldKey = key;
    }

    // A tap on a touch button: down now, up on the next frame.
    void tap(touchButtonListener* button) {
        if (button) tapped = pressMouseOn(button->sceneObject());
    }

    bool clickRow() {
        engine::Button* row = controlsRow.get();
        if (!row) return false;
        note(std::string("click \"") + (controlsLabel ? controlsLabel->text : std::string()) +
             "\" in the pause menu");
        tapped = pressMouseOn(row->sceneObject());
        return tapped;
    }

    // The finger on the touch stick, pushing its knob to `axis`: it comes down on the ring's
    // centre, then slides from there (the stick reads the finger's offset from the ring, scaled
    // by the ring's size against the screen's).
    void holdStick(Vector2 axis) {
        touchJoystick* stick = router->getTouchMovementControl();
        if (!stick || !stick->stickBase || !stick->baseRectTransform) return;
        engine::ScriptedInput& scripted = AreaDriver::hands();
        const Vector2 base = screenCentre(*stick->stickBase);
        if (!fingerDown) {
            scripted.moveMouse(Vector2(base.x, base.y));
            scripted.pressMouseButton(0);
            fingerDown = true;
            return;
        }
        const auto rect = stick->baseRectTransform->rect();
        const float w = std::max(rect.width, 1.0f), h = std::max(rect.height, 1.0f);
        const float screenW = static_cast<float>(engine::UiScreen::width());
        const float screenH = static_cast<float>(engine::UiScreen::height());
        const float limit = stick->dragDistance * 100;
        scripted.moveMouse(
            Vector2(base.x + axis.x * limit * screenW / w, base.y + axis.y * limit * screenH / h));
    }

    void liftFinger() {
        if (!fingerDown) return;
        releaseMouse();
        fingerDown = false;
    }

    // Round the loop on the touch stick: the knob leans toward the next point of the loop and
    // forward enough to keep a jogging speed.
    void drive(float now) {
        const Vector3 at = board->transform().position();
        const Vector3 target = kLoop[loopIndex];
        Vector3 to = target - at;
        to.y = 0;
        if (to.magnitude() < kLoopReach) {
            if (++loopIndex == static_cast<int>(std::size(kLoop))) {
                note(format("round the loop, back at the slipway's head at z %.0f", at.z) +
                     ": the stick pulled back");
                phase = Phase::braking;
                return;
            }
            return;
        }
        const Vector3 f = board->transform().forward();
        const float angle =
            std::atan2(f.x * to.z - f.z * to.x, f.x * to.x + f.z * to.z) * engine::Mathf::rad2Deg;
        const float steer = engine::Mathf::clamp(-angle / 30, -1.0f, 1.0f);
        const float speed = board->currentSpeed;
        holdStick(Vector2(steer, speed < 5 ? 0.8f : 0.3f));
        if (!drivingNoted && fingerDown && speed > 2) {
            drivingNoted = true;
            touchJoystick* stick = router->getTouchMovementControl();
            note(format("the finger on the touch stick (%.1f forward)",
                        stick ? stick->currentAxisValue.y : 0.0) +
                 format(" drives the board down the slipway at %.0f m/s", speed));
        }
        if (now > since + 16) {
            note("the loop took too long");
            phase = Phase::braking;
        }
    }
};

SceneObject& slab(const char* name, Vector3 centre, Vector3 size,
                  std::vector<Ref<SceneObject>>& all) {
    SceneObject& s = SceneObject::create(name);
    s.transform().setPosition(centre);
    giveBoxLook(s, size);
    all.push_back(&s);
    return s;
}

// The get-in panel's icons at the top of the screen: the driver seat with its action's key,
// a passenger seat, and a line shown while a seat is free.
SceneObject& buildGetInPanel(vehicleInteractionPanelSystem& panel) {
    SceneObject& canvas = SceneObject::create("Get In Panel");
    auto& area = canvas.addComponent<engine::RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    canvas.addComponent<engine::Canvas>().sortingOrder = 5;
    scaleWithScreen(canvas);
    auto icon = [&canvas](const char* name, const char* label, Vector2 at) -> engine::Text& {
        SceneObject& o = SceneObject::create(name, &canvas.transform());
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = at;
        rect.sizeDelta = {170, 56};
        auto& image = o.addComponent<engine::Image>();
        image.color = engine::Color(0.1f, 0.15f, 0.25f, 0.8f);
        image.raycastTarget = false;
        SceneObject& t = SceneObject::create(std::string(name) + " Label", &o.transform());
        auto& tr = t.addComponent<engine::RectTransform>();
        tr.anchorMin = {0, 0};
        tr.anchorMax = {1, 1};
        tr.sizeDelta = {0, 0};
        auto& text = t.addComponent<engine::Text>();
        QRN::Localization::writeLocalizedText(text, label);
        text.fontSize = 22;
        text.color = engine::Color(1, 1, 1, 1);
        text.alignment = engine::TextAnchor::MiddleCenter;
        text.raycastTarget = false;
        return text;
    };
    engine::Text& driver = icon("Get In Driver Icon", "Driver", {0.4f, 0.9f});
    engine::Text& passenger = icon("Get In Passenger Icon", "Passenger", {0.6f, 0.9f});
    icon("Get In Seat Icon", "Seat", {0.6f, 0.82f});
    icon("Get In Free Seat", "Seat free", {0.5f, 0.82f});
    panel.vehicleDriverIconPanel = &driver.transform().parent()->sceneObject();
    panel.vehicleDriverText = &driver;
    panel.vehiclePassengerIconPanel = &passenger.transform().parent()->sceneObject();
    panel.vehiclePassengerText = &passenger;
    for (engine::Transform* child : canvas.transform().children()) {
        const std::string& name = child->sceneObject().name();
        if (name == "Get In Seat Icon")
            panel.vehicleSeatsAvailableIconList.push_back(&child->sceneObject());
        else if (name == "Get In Free Seat")
            panel.vehicleFullPanel = &child->sceneObject();
    }
    canvas.setActive(false);
    return canvas;
}

}  // namespace

void buildSlipwayArea(std::vector<std::string>& journal) {
    std::vector<Ref<SceneObject>> all;
    // The south strip's ground (the level's own ends at z -50), always there.
    box("Slipway Ground", Vector3(0, -0.5f, -72.5f), Vector3(60, 1, 45));
    // The slipway: a concrete slab down the middle of the strip, a painted apron round the
    // loop.
    slab("Slipway Ramp", Vector3(0, 0.01f, -62), Vector3(8, 0.02f, 22), all);
    slab("Slipway Apron", Vector3(8, 0.01f, -60), Vector3(8, 0.02f, 16), all);
    HoverboardParts parts = buildHoverboard(kBoardAt, engine::Quaternion::euler(0, 180, 0));
    parts.root->setName("Slipway Hoverboard");
    all.push_back(parts.root);
    all.push_back(&parts.camera->sceneObject());
    // Where the player left the board, a save keeps; one he rides at the save is kept by the
    // driven vehicle's record.
    if (parts.rider) makeParkedVehiclePersistent(*parts.root, *parts.rider, parts.root->name());
    for (const Ref<SceneObject>& o : all)
        if (SceneObject* s = o.get()) s->setActive(false);

    SceneObject& holder = SceneObject::create(kDriverName);
    auto& driver = holder.addComponent<SlipwayArea>();
    driver.journal = &journal;
    driver.objects = all;
    driver.board = parts.board;
    driver.rider = parts.rider;
    driver.lightsSwitch = parts.lightsSwitch;
    if (parts.panel && !parts.panel->interfaceElementList.empty()) {
        Ref<SlipwayArea> owner = &driver;
        Ref<hoverBoardController> b = parts.board;
        parts.panel->interfaceElementList[0].eventToCallBool.addListener([owner, b](bool on) {
            // The panel's reset when it switches off is not the player's doing.
            if (owner && owner->journal && b && b->isDrivingActive())
                owner->journal->push_back(timeStamp() + "slipway: the board's lights are " +
                                          (on ? "on" : "off"));
        });
    }
    journal.push_back("slipway: the slipway and its hoverboard are built");
}

void addSlipwayDriver(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal) {
    SceneObject* holder = SceneObject::find(kDriverName);
    SlipwayArea* area = holder ? holder->getComponent<SlipwayArea>() : nullptr;
    auto* router = player.getComponent<playerInputManager>();
    auto* motor = player.getComponent<playerController>();
    auto* devices = player.getComponent<usingDevicesSystem>();
    const LevelControlsSwitch controls = addLevelControlsSwitch(player);
    if (!area || !router || !motor || !devices || !controls.row) {
        journal.push_back("slipway: no pause menu, devices or input router, skipped");
        return;
    }
    // The get-in panel and its two named actions, on keys and on touch buttons.
    auto& panel = player.addComponent<vehicleInteractionPanelSystem>();
    panel.mainPlayerController = motor;
    panel.mainUsingDevicesSystem = devices;
    panel.mainPlayerInputManager = router;
    SceneObject& canvas = buildGetInPanel(panel);
    addLevelKeyGroup(
        *router, kVehiclesGroup,
        {{panel.enterVehicleAsDriverInputName.c_str(), KeyCode::Insert},
         {panel.enterVehicleAsPassengerInputName.c_str(), KeyCode::Delete}},
        {{panel.enterVehicleAsDriverInputName.c_str(), 0, inputManager::buttonType::getKeyDown},
         {panel.enterVehicleAsPassengerInputName.c_str(), 1,
          inputManager::buttonType::getKeyDown}});
    router->bindInputHandler(kVehiclesGroup, panel.enterVehicleAsDriverInputName, panel,
                             "inputEnterOnVehicleAsDriver");
    router->bindInputHandler(kVehiclesGroup, panel.enterVehicleAsPassengerInputName, panel,
                             "inputEnterOnVehicleAsPassenger");
    const TouchButtonSlot getIn = addLevelTouchButton("Vehicles", "Get In Button");
    bindLevelTouchButton(kVehiclesGroup, panel.enterVehicleAsDriverInputName, getIn);
    // The use button: on the touch scheme it does what the use key does (getting off included).
    const TouchButtonSlot use = addLevelTouchButton("Devices", "Use Button");
    bindLevelTouchButton(kDevicesGroup, kUseAction, use);

    area->player = &player;
    area->pilot = &pilot;
    area->router = router;
    area->getInPanel = &panel;
    area->getInCanvas = &canvas;
    area->hub = player.getComponent<menuPause>();
    area->controlsRow = controls.row;
    area->controlsLabel = controls.label;
    area->pauseButton = controls.pauseButton;
    area->getInButton = getIn.button;
    area->useButton = use.button;
}

std::vector<DemoPilot::Step> slipwayAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kSlipwayStart, "run to the hoverboard on the slipway", kBoardSide, true,
                      0.7f),
    };
}

}  // namespace content
