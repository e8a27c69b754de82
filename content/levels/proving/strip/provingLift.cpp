/*
 * Builds a two-floor lift out of a trigger cabin, a solid floor plate, a panel device and a screen
 * of floor buttons, then drives a scripted ride on it. The build leaves refs to the lift, the
 * panel and the screen in one static set, and the driver component reads that set, so the build
 * has to come first. The driver queues its walks, panel uses and clicks as a list of actions whose
 * lambdas look at the scene when they run. Alongside them a watcher compares the lift with the
 * state it last saw and notes each departure.
 */
#include "content/levels/proving/strip/provingLift.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/button.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/devices/doors/elevatorFloorsPanel.h"
#include "src/devices/doors/elevatorSystem.h"
#include "src/devices/electronicDevice.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Origin of the cabin, both floor markers and the panel. The deck, its posts and the walking
// targets carry their own coordinates, so moving the shaft means changing those too.
const Vector3 kShaft(14, 0, 7);
// Height of the surface walked on, not of a block's centre: the deck is 0.2 thick and centred at 4
// - 0.1 = 3.9, so its top lies at 4.0.
constexpr float kDeckHeight = 4;
// Inside the cabin's trigger, which covers z 6 to 8. With kDeckHeight added to y, the same spot
// serves for the cabin at the upper floor.
const Vector3 kInCabin(14, 0, 6.8f);
const Vector3 kOnDeck(14, kDeckHeight, 10.5f);
const Vector3 kStrip(8, 0, -2.5f);

struct LiftParts {
    engine::Ref<elevatorSystem> lift;
    engine::Ref<elevatorFloorsPanel> panel;
    engine::Ref<SceneObject> screen;
};
// The set is created empty on the first call, so readers test each ref before using it.
LiftParts& liftParts() {
    static LiftParts parts;
    return parts;
}

class LiftStation : public ProvingStation {
  public:
    LiftStation() : ProvingStation("lift", kLiftStart, kLiftEnd) {}

  private:
    // The lift's state at the end of the previous watch, kept so that a ride is noted once and not
    // on each call.
    bool wasMoving = false;

    // Reads the player's own y, since this component sits on the player's object. One decimal is
    // kept, so a y of 4 gives "4.0 m up".
    std::string height() const {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f m up", transform().position().y);
        return text;
    }
    // Searches by name at each call, because the buttons are made at run time and no ref to them
    // is kept. The text has to match the names the buttons are given.
    SceneObject* floorButton(int floor) const {
        return SceneObject::find("Floor - " + std::to_string(floor));
    }
    // False for a missing screen as well as for a hidden one.
    bool panelShown() const {
        SceneObject* screen = liftParts().screen.get();
        return screen && screen->activeInHierarchy();
    }
    // Uses the panel, then clicks the floor's button on the screen it shows; with `here`, first
    // the button of the floor the cabin stands at, which the lift refuses.
    void ride(int floor, int here = 0) {
        // The lambdas run after ride has returned, so they capture the floor numbers by value.
        actions.push_back({0.4f, [this] { return use("Lift Panel"); }});
        actions.push_back({0.3f, [this] {
                               // Gives false while the screen is hidden, so that the buttons are
                               // counted only once the panel is up.
                               if (!panelShown()) return false;
                               note("the panel shows " + std::to_string(buttonsShown()) +
                                    " floor buttons");
                               return true;
                           }});
        // Floors are numbered from 1, so the default 0 means that no refused click is tried.
        if (here > 0) {
            actions.push_back({0.2f, [this, here] {
                                   return click(floorButton(here),
                                                "click Floor - " + std::to_string(here));
                               }});
            // Reports what the refused click left behind instead of assuming it: the panel and the
            // cabin are both read here. A missing lift is reported as waiting.
            actions.push_back({0.5f, [this] {
                                   elevatorSystem* lift = liftParts().lift.get();
                                   note(std::string("the floor it stands at: the panel is ") +
                                        (panelShown() ? "still shown" : "put away") +
                                        ", the cabin " +
                                        (lift && lift->isMoving() ? "moves" : "waits"));
                                   return true;
                               }});
        }
        actions.push_back({0.2f, [this, floor] {
                               return click(floorButton(floor),
                                            "click Floor - " + std::to_string(floor));
                           }});
        actions.push_back({0.2f, [this] {
                               note(std::string("the panel is ") +
                                    (panelShown() ? "still shown" : "put away"));
                               return true;
                           }});
        // Passes only when the lift exists and is at rest. A lift that has not left yet is also at
        // rest, so this step counts on the click before it having set the cabin going.
        actions.push_back({0.5f, [this] {
                               elevatorSystem* lift = liftParts().lift.get();
                               return lift && !lift->isMoving();
                           }});
    }
    // Counts up from floor 1 and ends at the first number without a button, so the numbering must
    // have no gaps. With floors 1 and 2 shown, the search for floor 3 finds nothing and the result
    // is 2. A hidden button is passed over without ending the count.
    int buttonsShown() const {
        int n = 0;
        for (int floor = 1; floorButton(floor); ++floor)
            if (floorButton(floor)->activeInHierarchy()) ++n;
        return n;
    }
    void begin() override {
        walk(Vector3(kInCabin.x, 0, 0), "walk east along the strip's north edge");
        walk(kInCabin, "walk into the lift's cabin");
        // The ride starts from floor 1, so floor 1 is clicked first to show the refusal, then
        // floor 2.
        ride(2, 1);
        actions.push_back({0.2f, [this] {
                               note("the cabin stops at the deck; the player stands " + height());
                               frameKeyMoment(Vector3(18.5f, 6, 3), Vector3(14, kDeckHeight, 8));
                               return true;
                           }});
        walk(kOnDeck, "walk out onto the deck");
        actions.push_back({0.2f, [this] {
                               note("on the deck, " + height());
                               return true;
                           }});
        walk(kInCabin + Vector3(0, kDeckHeight, 0), "walk back into the cabin");
        // No second argument this time: the refusal is tried on the way up only.
        ride(1);
        actions.push_back({0.2f, [this] {
                               note("the cabin is down again; the player stands " + height());
                               return true;
                           }});
        walk(Vector3(kInCabin.x, 0, 0), "walk back south");
        walkBackToStrip(kStrip);
    }
    void watch() override {
        elevatorSystem* lift = liftParts().lift.get();
        if (!lift) return;
        // Only the change from resting to moving is noted. One is added to currentFloor to match
        // the numbers on the buttons, so a value of 1 is written as floor 2.
        if (lift->isMoving() && !wasMoving)
            note("the cabin moves to floor " + std::to_string(lift->currentFloor + 1) +
                 " with the player in it");
        wasMoving = lift->isMoving();
    }
};

}  // namespace

// Things are made before whatever points at them: the floor markers before the lift's floor list,
// the screen, list and button template before the panel. The components keep pointers to these
// objects, so removing one means clearing its uses here as well.
void buildLiftStation(std::vector<std::string>& journal) {
    // The deck north of the shaft, on four posts, and the shaft's back wall.
    provingBlock("Lift Deck", Vector3(14, kDeckHeight - 0.1f, 10.5f), Vector3(4, 0.2f, 5),
                 Color(0.55f, 0.55f, 0.6f, 1));
    // Each post is 4 - 0.2 = 3.8 tall and centred at 1.9, so it reaches from the ground to the
    // underside of the deck.
    for (float x : {12.2f, 15.8f})
        for (float z : {8.2f, 12.8f})
            provingBlock("Lift Deck Post", Vector3(x, (kDeckHeight - 0.2f) / 2, z),
                         Vector3(0.3f, kDeckHeight - 0.2f, 0.3f), Color(0.4f, 0.4f, 0.45f, 1));

    // The floors' markers.
    SceneObject& ground = SceneObject::create("Lift Ground Floor");
    ground.transform().setPosition(kShaft);
    SceneObject& deck = SceneObject::create("Lift Deck Floor");
    // Straight above the ground marker, so the two stops differ only in height.
    deck.transform().setPosition(kShaft + Vector3(0, kDeckHeight, 0));

    // The cabin: a floor plate and, over it, the trigger that carries whoever stands in it.
    SceneObject& cabin = SceneObject::create("Lift Cabin");
    cabin.transform().setPosition(kShaft);
    cabin.setLayer(2);
    // The volume is 2.2 tall and centred 1.2 up, so it spans 0.1 to 2.3 above the cabin's origin
    // and begins just clear of the plate.
    cabin.addComponent<engine::BoxCollider>(Vector3(2, 2.2f, 2), Vector3(0, 1.2f, 0))
        .setIsTrigger(true);
    SceneObject& plate = SceneObject::create("Lift Cabin Floor", &cabin.transform());
    // Half the plate's thickness down, which puts its top at the cabin's origin: level with the
    // ground at one stop and with the deck at the other.
    plate.transform().setLocalPosition(Vector3(0, -0.1f, 0));
    // Not made a trigger, unlike the cabin's own collider: this is the part that bears the
    // player's weight.
    plate.addComponent<engine::BoxCollider>(Vector3(2, 0.2f, 2));
    giveBoxLook(plate, Vector3(2, 0.2f, 2));
    giveColourLook(plate, Color(0.85f, 0.7f, 0.2f, 1), "Lift Cabin Floor");
    auto& lift = cabin.addComponent<elevatorSystem>();
    lift.elevatorSpeed = 2;
    elevatorSystem::floorInfo first;
    first.name = "Ground";
    first.floorNumber = 1;
    first.floorPosition = &ground.transform();
    elevatorSystem::floorInfo second;
    second.name = "Deck";
    second.floorNumber = 2;
    second.floorPosition = &deck.transform();
    // Listed from the bottom up, so position 0 holds floor number 1 and position 1 holds number 2.
    lift.floors = {first, second};

    // The floor panel's screen: one button per floor, made from the template when it starts.
    SceneObject& screen = menuCanvas("Lift Panel Canvas", 8);
    SceneObject& list =
        menuPanel(screen, "Lift Floor List", Vector2(320, 200), Color(0.05f, 0.05f, 0.1f, 0.7f));
    auto& layout = list.addComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 12;
    engine::Button& template_ = menuButton(list, "Lift Floor Button", "", Vector2(0, 0));

    // The panel on the cabin's back wall, a device that moves with the cabin.
    electronicDevice& use =
        provingDevice("Lift Panel", kShaft + Vector3(0, 1, 0), Vector3(1.6f, 2, 1.6f), "Floors");
    use.transform().setParent(&cabin.transform());
    // The player clicks a floor on the panel's screen.
    clickScreenWhileUsed(use);
    auto& panel = use.sceneObject().addComponent<elevatorFloorsPanel>();
    panel.elevator = &cabin;
    panel.floorButton = &template_.sceneObject();
    panel.floorListContent = &list.transform();
    // The click hands over the button's object, not a floor number.
    template_.onClick.addPersistentListener(panel, &elevatorFloorsPanel::goToFloor,
                                            &template_.sceneObject());
    // Using the panel shows its screen and flips its state; the end of the use (a floor
    // accepted, or the use key again) puts the screen away.
    use.functionToUseDevice.addPersistentListener(panel,
                                                  &elevatorFloorsPanel::activateElevatorFloorPanel);
    use.useEventOnStartUsingDevice = true;
    use.eventOnStartUsingDevice.addPersistentListener(screen, &SceneObject::setActive, true);
    use.useEventOnStopUsingDevice = true;
    use.eventOnStopUsingDevice.addPersistentListener(screen, &SceneObject::setActive, false);
    // Hidden until the first use, so panelShown starts out false.
    screen.setActive(false);

    liftParts() = {&lift, &panel, &screen};
    journal.push_back("proving: the lift stands at x 14 between the ground and a deck 4 m up");
}

// The driver goes on the player's object, which is why its transform is the player's. It keeps a
// pointer to the player's journal, so the player has to outlive it.
void playLiftStation(LevelPlayer& player) {
    player.object.addComponent<LiftStation>().journal = &player.journal;
}

}  // namespace content
