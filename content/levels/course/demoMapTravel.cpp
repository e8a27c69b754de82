/*
 * Adds a marked target, two quick travel stations and an undiscovered field to the level's map,
 * and plays a trip between the stations. The build function makes the objects with their colliders
 * off; the driver on the player later finds them by name and switches them on when its first phase
 * is due. Each frame the driver lets go of what it pressed, reports what has changed, and then
 * runs the function of its current phase, which waits for its time before acting. The pilot's
 * steps are timed from the same constants, so walking and map presses interlock. Build the area
 * before the player's driver starts, or the lookups by name find nothing.
 */
#include "content/levels/course/demoMapTravel.h"

#include <algorithm>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "content/ui/objectiveMarker.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasScaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/mapZoneUnlocker.h"
#include "src/progression/map/quickTravelStationSystem.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/progression/screenObjectivesSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// These names are used to create the objects and to look them up again in the driver's start; the
// mast's also picks its marker out of the player's list. Another object with the same name could
// be taken for them.
constexpr const char* kMast = "Signal Mast";
constexpr const char* kEastStation = "East Station";
constexpr const char* kWestStation = "West Station";
constexpr const char* kWestField = "West Field";
// From west to east the points lie at x -2, 6 and 13.5. The pilot runs along z -2.6, so he passes
// more than a metre north of the mast.
const Vector3 kMastAt(6, 0, -3.9f);
const Vector3 kEastAt(13.5f, 0, -3.6f);
const Vector3 kWestAt(-2, 0, -3.6f);
// Where the pilot stands at a station: in its trigger, a metre north of its post.
const Vector3 kStandOffset(0, 0, 1);

// The area's times on the level's clock.
constexpr float kMarkTargetTime = kMapTravelStart + 0.2f;
// The times must rise in the order of the phases, since a phase is not looked at until the one
// before it has run.
constexpr float kFirstOpenTime = kMapTravelStart + 1.6f;
constexpr float kRefusedTravelTime = kMapTravelStart + 2.6f;
constexpr float kFirstCloseTime = kMapTravelStart + 12.2f;
constexpr float kSecondOpenTime = kMapTravelStart + 20.0f;
constexpr float kPickBeaconTime = kMapTravelStart + 21.0f;
constexpr float kTravelTime = kMapTravelStart + 22.0f;

// A missing journal is allowed here and the text is dropped.
void note(std::vector<std::string>* journal, const std::string& text) {
    if (journal) journal->push_back(timeStamp() + "map travel: " + text);
}

// A map icon template: a coloured square the pointer can press.
SceneObject& mapIconTemplate(const char* name, Color color, float size) {
    // The template is the pattern that the map's icon type points to.
    SceneObject& icon = SceneObject::createTemplate(name);
    icon.addComponent<engine::RectTransform>().sizeDelta = Vector2(size, size);
    icon.addComponent<engine::Image>().color = color;
    return icon;
}

// Walking into the survey discovers the west field on the map.
class SurveyZone : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<mapZoneUnlocker> unlocker;
    engine::Ref<mapTileBuilder> field;
    bool done = false;

    void onTriggerEnter(engine::Collider& other) override {
        // Set before the unlocking, so walking in again neither unlocks nor reports a second time.
        if (done || !other.sceneObject().compareTag("Player")) return;
        done = true;
        // The unlocking goes first because the note reads the field's state afterwards and says
        // whether it really was revealed.
        if (auto* u = unlocker.get()) u->unlockMapZone();
        if (mapTileBuilder* part = field.get())
            note(journal, std::string("zone \"") + kWestField + "\" discovered on the map (" +
                              (part->mapPartEnabled ? "revealed" : "still hidden") + ")");
    }
};

// A station on the strip: a post, its landing point beside it and its trigger.
quickTravelStationSystem& station(const char* name, Vector3 at) {
    SceneObject& post = box(name, at + Vector3(0, 1, 0), Vector3(0.4f, 2, 0.4f));
    // The post and its trigger wait for the area's window: the other areas' walks cross the
    // strip here, and a pilot walking straight at a point is pinned by a post in its way.
    post.getComponent<engine::BoxCollider>()->setEnabled(false);
    // Added after the solid box has been looked up and switched off. With two box colliders on the
    // post, that lookup could no longer be sure to mean the solid one.
    auto& trigger = post.addComponent<engine::BoxCollider>(Vector3(2.5f, 2, 2.5f));
    trigger.setIsTrigger(true);
    trigger.setEnabled(false);
    post.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    auto& info = post.addComponent<mapObjectInformation>();
    info.typeName = "Beacon";
    // The beacon is not wanted on the map from the beginning; the driver reports it once the
    // station has been activated.
    info.activateAtStart = false;
    info.mapObjectName = name;
    info.description = "Quick travel station: pick it and press Travel";
    info.visibleInAllFloors = true;
    SceneObject& landing = SceneObject::create(std::string(name) + " Landing", &post.transform());
    // For the west station this is (-2, 1, -2.4). It is 1.2 m north of the post, clear of the
    // solid box, which reaches 0.2 m, and still inside the trigger, which reaches 1.25 m.
    landing.transform().setPosition(at + Vector3(0, 1, 1.2f));
    auto& travel = post.addComponent<quickTravelStationSystem>();
    travel.quickTravelTransform = &landing.transform();
    // A bit mask, not a layer number: the value 1 sets bit 0 and so selects layer 0.
    travel.layer.value = 1;  // the ground
    return travel;
}

// Plays the map's part of the area through the input layer and reports it.
class MapTravelDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<mapSystem> map;

    // A name that is not found leaves its reference empty, and the later phases and reports test
    // for that before using it.
    void start() override {
        SceneObject* mast = SceneObject::find(kMast);
        SceneObject* east = SceneObject::find(kEastStation);
        SceneObject* west = SceneObject::find(kWestStation);
        survey = SceneObject::find("West Field Survey");
        if (mast) mastInfo = mast->getComponent<mapObjectInformation>();
        if (east) eastStation = east->getComponent<quickTravelStationSystem>();
        if (west) westStation = west->getComponent<quickTravelStationSystem>();
        // As the player spawner does for the first player: the map joins the creator's fan-out.
        if (mapSystem* m = map.get()) m->checkMapSystemAddedOnMapCreator();
    }

    void update() override {
        // Comes first, so that the reports and the phase table below work with the phase it keeps.
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        // The flags were set by a phase in an earlier frame, so a press spans at least one frame.
        // The releases stand before the returns below, so a missing map or a player at the
        // controls does not leave a key or button held.
        if (releaseKey && input) {
            AreaDriver::hands().releaseKey(engine::KeyCode::M);
            releaseKey = false;
        }
        if (releaseClick) {
            releaseMouse();
            releaseClick = false;
        }
        mapSystem* m = map.get();
        if (!m) return;
        const float now = levelTime();
        // Runs before the phase, so it reports what earlier frames brought about, and before the
        // return for hand play, so a player's own finds and travels can be noted too.
        watch(*m);
        // Played by hand, the player opens the map and travels himself.
        if (AreaDriver::playedByHand()) return;
        static constexpr PhaseStep steps[] = {
            &MapTravelDriver::markTarget,    &MapTravelDriver::openFirst,
            &MapTravelDriver::refusedTravel, &MapTravelDriver::reportRefusal,
            &MapTravelDriver::closeFirst,    &MapTravelDriver::openSecond,
            &MapTravelDriver::pickBeacon,    &MapTravelDriver::travel,
            &MapTravelDriver::travelled};
        // The phase's number is the index into the table, so table and enum must keep the same
        // order and length. One phase runs per frame: if the clock is already past several times,
        // the phases catch up on successive frames.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, *m});
    }

  private:
    // The target marked, the map opened and Travel pressed with no found station picked, the
    // refusal read, the map closed, opened again, the west station's beacon picked and Travel
    // pressed; then the player has travelled.
    enum class Phase {
        markTarget,
        openFirst,
        refusedTravel,
        // The only working phase without a time of its own; it runs on the frame after the refused
        // press.
        reportRefusal,
        closeFirst,
        openSecond,
        pickBeacon,
        travel,
        // Must stay last and must not call next, which would move the index past the end of the
        // table. The reports also take a map closing in this phase as the travel.
        travelled
    };
    // What the phases read this frame.
    struct Frame {
        float now;
        // Belongs to the current frame only; the driver asks its reference for the map again on
        // each update.
        mapSystem& map;
    };
    using PhaseStep = void (MapTravelDriver::*)(const Frame&);

    engine::Ref<mapObjectInformation> mastInfo;
    engine::Ref<quickTravelStationSystem> eastStation, westStation;
    engine::Ref<SceneObject> survey;
    bool releaseKey = false, releaseClick = false;
    Phase phase = Phase::markTarget;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"map travel"};
    // Each flag is set once and keeps its event from being reported again on later frames.
    bool eastFound = false, westFound = false, markerShown = false, markerReached = false;
    bool mapWasOpen = false;
    // Where the player stood just before the refused press, for reportRefusal to compare with.
    Vector3 travelFrom;

    // Moves on to the next phase in order.
    void next() { phase = static_cast<Phase>(static_cast<int>(phase) + 1); }

    // The phases, one function each, in the order of Phase.
    void markTarget(const Frame& f) {
        if (f.now < kMarkTargetTime) return;
        // The phases move on before they do their work, so a phase that returns early or finds an
        // object missing is not repeated.
        next();
        // Switches on solid boxes and triggers alike, because getComponents returns every collider
        // on the object. It is due 0.1 s before the pilot's first step, so the station's trigger
        // is live before he walks into it.
        SceneObject* waiting[] = {eastStation ? &eastStation->sceneObject() : nullptr,
                                  westStation ? &westStation->sceneObject() : nullptr, survey.get(),
                                  mastInfo ? &mastInfo->sceneObject() : nullptr};
        for (SceneObject* o : waiting)
            if (o)
                for (engine::Collider* c : o->getComponents<engine::Collider>())
                    c->setEnabled(true);
        if (mapObjectInformation* info = mastInfo.get()) {
            // The mast is set not to activate at start, so this call is what brings in its icon.
            info->createMapIconInfo();
            note(journal, std::string("the mission's next target, the ") + kMast +
                              ", is marked on the HUD and on the map");
        }
    }
    void openFirst(const Frame& f) {
        if (f.now < kFirstOpenTime) return;
        next();
        pressMapKey("open");
    }
    void refusedTravel(const Frame& f) {
        if (f.now < kRefusedTravelTime) return;
        next();
        // Taken before the press. Without a player both this and the later position are zero, so
        // the comparison sees no movement.
        travelFrom = f.map.player ? f.map.player->transform().position() : Vector3();
        clickButton(&f.map, "press Travel with no found station picked");
    }
    // The frame after the press: the player has not moved and the map stays open.
    void reportRefusal(const Frame& f) {
        next();
        mapSystem& m = f.map;
        const Vector3 at = m.player ? m.player->transform().position() : Vector3();
        // Both conditions must hold. The 1 cm allowance is small enough to notice even a hop to
        // the west station's own landing, which lies 0.2 m from where the pilot stands.
        if ((at - travelFrom).magnitude() < 0.01f && m.isMapOpened())
            note(journal,
                 "quick travel refused: no found station is picked, the player stays at (" +
                     format("%.1f", at.x) + ", " + format("%.1f", at.z) + ")");
        else
            note(journal, "quick travel was not refused");
    }
    void closeFirst(const Frame& f) {
        if (f.now < kFirstCloseTime) return;
        next();
        pressMapKey("close");
    }
    void openSecond(const Frame& f) {
        // The pilot has been told to stop at the east station half a second earlier, so the map
        // opens on a standing player.
        if (f.now < kSecondOpenTime) return;
        next();
        pressMapKey("open");
    }
    void pickBeacon(const Frame& f) {
        if (f.now < kPickBeaconTime) return;
        next();
        SceneObject* west = westStation ? &westStation->sceneObject() : nullptr;
        // The entry is looked up by the station's object. If it or its icon is missing, the phase
        // has already moved on, so the beacon is not tried again and Travel is still pressed
        // later.
        mapSystem::mapObjectInfo* entry = f.map.getMapObjectEntry(west);
        if (!entry || !entry->mapIcon) {
            note(journal, "the west station has no beacon on the map");
            return;
        }
        note(journal, std::string("click the ") + kWestStation + "'s beacon on the map");
        // Only a press that succeeded asks for a release on the next frame.
        if (pressMouseOn(entry->mapIcon->sceneObject())) releaseClick = true;
    }
    void travel(const Frame& f) {
        if (f.now < kTravelTime) return;
        // After this the phase is travelled, which is how the report tells this closing of the map
        // from the earlier one by key.
        next();
        clickButton(&f.map, "press Travel");
    }
    void travelled(const Frame&) {}

    // The same key opens and closes the map. The word passed in goes only into the journal and
    // does not choose the direction, so a call made in the wrong state does the opposite.
    void pressMapKey(const char* what) {
        note(journal, std::string("press the map key to ") + what + " the map");
        if (engine::InputSystem::current()) {
            AreaDriver::hands().pressKey(engine::KeyCode::M);
            releaseKey = true;
        }
    }

    // The note is written before the button is looked up, so it appears in the journal even when
    // there is no panel or button to press.
    void clickButton(mapSystem* m, const char* what) {
        mapUISystem* panel = m->mainMapUISystem.get();
        engine::Image* button = panel ? panel->quickTravelButtonImage.get() : nullptr;
        note(journal, what);
        if (button && pressMouseOn(button->sceneObject())) releaseClick = true;
    }

    // Reports what changes: the stations found, the marker, the map's icons, the travel.
    void watch(mapSystem& m) {
        if (!eastFound && eastStation && eastStation->stationActivated) {
            eastFound = true;
            note(journal, std::string(kEastStation) + " found: its beacon is on the map");
        }
        if (!westFound && westStation && westStation->stationActivated) {
            westFound = true;
            note(journal, std::string(kWestStation) + " found: its beacon is on the map");
        }
        if (auto* markers =
                m.player ? m.player->getComponent<playerScreenObjectivesSystem>() : nullptr) {
            // The mast's own marker: other areas of the level may have markers of their own.
            const auto mastMarker = std::find_if(
                markers->objectiveList.begin(), markers->objectiveList.end(),
                [](const auto& o) { return o.mapObject && o.mapObject->name() == kMast; });
            const bool mastMarked = mastMarker != markers->objectiveList.end();
            // The marker may be in the list before its distance text is filled in. The note waits
            // for that text, since it quotes the number of metres.
            if (!markerShown && mastMarked && mastMarker->iconText) {
                const auto& marker = *mastMarker;
                if (!marker.iconText->text.empty()) {
                    markerShown = true;
                    const bool onScreen = marker.onScreenIcon && marker.onScreenIcon->activeSelf();
                    note(journal, std::string("screen marker on the ") + kMast + ": " +
                                      (onScreen ? "over it" : "an arrow at the screen's edge") +
                                      ", " + marker.iconText->text + " m");
                }
            }
            // The mast's absence counts as reached only after its marker has been seen; before
            // that it merely means that the target is not marked yet.
            if (markerShown && !markerReached && !mastMarked) {
                markerReached = true;
                note(journal, std::string("the ") + kMast +
                                  " is reached: its screen marker and map icon are gone (map "
                                  "icons left: " +
                                  std::to_string(m.mapObjects.size()) + ")");
            }
        }
        // The map's openings within the area's window.
        if (phase >= Phase::refusedTravel && m.isMapOpened() != mapWasOpen) {
            // Remembers the state just reported, so each change gives one line. The phase reaches
            // refusedTravel as the first key press is made, so earlier openings by other areas are
            // not reported.
            mapWasOpen = m.isMapOpened();
            if (mapWasOpen) {
                std::string icons;
                for (const auto& entry : m.mapObjects) {
                    // Entries without an icon, or with a hidden one, are left out, so the list
                    // names what the open map shows.
                    if (!entry->mapIcon || !entry->mapIcon->sceneObject().activeSelf()) continue;
                    if (!icons.empty()) icons += ", ";
                    icons += entry->name + " (" + entry->typeName + ")";
                }
                note(journal, "map menu open with icons: " + (icons.empty() ? "none" : icons));
            } else if (phase >= Phase::travelled) {
                // Reached when the map closes after the second Travel press; the position read
                // here shows where the player ended up.
                const Vector3 at = m.player ? m.player->transform().position() : Vector3();
                note(journal, std::string("quick travel to the ") + kWestStation +
                                  ": the player stands at (" + format("%.1f", at.x) + ", " +
                                  format("%.1f", at.z) + "), the map closed");
            } else {
                note(journal, "map closed");
            }
        }
        // Holds only between the click on the beacon and the press on Travel, a gap of about one
        // second, and is reported once.
        if (phase == Phase::travel && m.currentQuickTravelStation && !picked) {
            picked = true;
            note(journal, std::string("picked: ") + m.currentQuickTravelStation->name() +
                              ", the Travel button lights up");
        }
    }
    bool picked = false;
};

}  // namespace

void buildMapTravelArea(std::vector<std::string>& journal) {
    mapCreator* creator = mapCreator::Instance();
    // The area hangs its field under the first floor of the first building, so without one nothing
    // is built and the journal says so.
    if (!creator || creator->buildingList.empty() ||
        creator->buildingList[0].buildingFloorsList.empty()) {
        journal.push_back("Map travel area: no map creator in the level, skipped");
        return;
    }
    const auto addIconType = [&](const char* type, SceneObject& icon) {
        mapIconType t;
        t.typeName = type;
        t.icon = &icon;
        // The list receives a copy, but the icon inside is a pointer to the template, which must
        // stay alive. The type names must match the typeName given to the stations and the mast.
        creator->mapIconTypes->push_back(t);
    };
    addIconType("Beacon", mapIconTemplate("Beacon Map Icon", Color(0.3f, 0.6f, 1, 1), 16));
    addIconType("Target", mapIconTemplate("Target Map Icon", Color(1, 0.85f, 0.1f, 1), 14));

    // The west field: a new, unrevealed part of the ground floor.
    SceneObject* floor = creator->buildingList[0].buildingFloorsList[0].floor.get();
    SceneObject& fieldObject = SceneObject::create(kWestField, &floor->transform());
    auto& field = fieldObject.addComponent<mapTileBuilder>();
    field.mapPartName = kWestField;
    field.mapPartMaterialColor = Color(0.55f, 0.5f, 0.3f, 1);
    field.mapPartEnabled = false;
    // Turned before the corners are made. They are children of this object, so turning it
    // afterwards would swing them out of place.
    fieldObject.transform().setRotation(engine::Quaternion::euler(90, 0, 0));
    // The corners go round the outline in order, giving a field 12 m by 3 m. Swapping two
    // neighbours would make the outline cross itself.
    const Vector3 corners[] = {{-8, 0, -7}, {4, 0, -7}, {4, 0, -4}, {-8, 0, -4}};
    for (const Vector3& c : corners) {
        SceneObject& corner = SceneObject::create("Corner", &fieldObject.transform());
        corner.transform().setPosition(c);
        field.verticesPosition.push_back(&corner.transform());
    }
    // Called once the field has its name and corners. The unlocker's list is filled from the
    // creator further down, and the field has to be in it.
    creator->updateFloorPartsList(0, 0);

    // The survey halfway along the strip discovers it.
    auto& unlocker = SceneObject::create("West Field Survey Map").addComponent<mapZoneUnlocker>();
    unlocker.mapCreatorManager = creator;
    unlocker.searchBuildingList();
    // Marks the west field alone in the unlocker's copy of this floor's parts, so the survey picks
    // no other part of it for unlocking.
    for (auto& part : unlocker.buildingList[0].buildingFloorsList[0].mapPartsList)
        part.mapPartEnabled = part.mapPartName == kWestField;
    SceneObject& survey = SceneObject::create("West Field Survey");
    survey.transform().setPosition(Vector3(2.5f, 1, -3));
    // Waits for the area's window too.
    auto& surveyTrigger = survey.addComponent<engine::BoxCollider>(Vector3(1, 2, 4));
    // The box covers x 2 to 3 and z -5 to -1, so the run along z -2.6 passes through it about 4 m
    // after leaving the west station.
    surveyTrigger.setIsTrigger(true);
    surveyTrigger.setEnabled(false);
    survey.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    auto& zone = survey.addComponent<SurveyZone>();
    zone.journal = &journal;
    zone.unlocker = &unlocker;
    zone.field = &field;

    // The mast: the mission's next target, marked when the area begins.
    SceneObject& mast = box(kMast, kMastAt + Vector3(0, 1.5f, 0), Vector3(0.3f, 3, 0.3f));
    // Solid only in the area's window: it stands on the line of the armory's run to its wall.
    mast.getComponent<engine::BoxCollider>()->setEnabled(false);
    auto& info = mast.addComponent<mapObjectInformation>();
    info.typeName = "Target";
    // The icon waits for the driver's first phase, which asks for it with createMapIconInfo.
    info.activateAtStart = false;
    info.description = "Mission target: check the signal mast";
    info.visibleInAllFloors = true;
    // The word "Target" here is the same as the name of the objective icon type registered below;
    // change them together.
    info.setCustomValues(false, true, false, true, 2, true, true, true, true, "Target", false,
                         Color(), true);

    auto& markers = SceneObject::create(screenObjectivesSystem::mainManagerName)
                        .addComponent<screenObjectivesSystem>();
    screenObjectivesSystem::objectiveIconElement type;
    type.name = "Target";
    // The screen marker: a diamond over the target, an arrow at the edge, the distance below.
    type.iconInfoElement = &objectiveMarkerTemplate("Target Marker", Color(1, 0.85f, 0.1f, 1),
                                                    Color(1, 0.5f, 0.1f, 1), 45);
    type.changeObjectiveColors = false;
    // The element is copied into the list, so its fields must be filled in before this line.
    markers.objectiveIconList.push_back(type);

    // The returned references are not needed, because the driver finds both stations by name.
    station(kEastStation, kEastAt);
    station(kWestStation, kWestAt);
    journal.push_back(
        "Map travel area: the signal mast, the east and west stations, the west field survey");
}

void addMapTravelDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    mapSystem* map = registry ? registry->getMapSystem() : nullptr;
    // Without a map on the player nothing is added, neither the markers' canvas nor the driver.
    if (!map) return;
    // The markers' HUD: a canvas over the screen, in pixels, under the touch controls: a marker
    // passing over a button must not hide it.
    SceneObject& hud = SceneObject::create("Screen Objectives Info");
    hud.addComponent<engine::RectTransform>();
    hud.addComponent<engine::Canvas>().sortingOrder = kTouchControlsSortingOrder - 1;
    auto& markers = player.addComponent<playerScreenObjectivesSystem>();
    markers.player = &player.transform();
    markers.objectiveIconParent = &hud.transform();
    markers.iconOffset = 0.85f;
    // The camera is optional here; without one the two camera fields keep their defaults.
    if (playerCamera* camera = registry->getPlayerCamera()) {
        markers.mainPlayerCamera = camera;
        markers.mainCamera = camera->getMainCamera();
    }
    // The registry gets the new component, so code that asks it for the markers finds these.
    registry->mainPlayerScreenObjectivesSystem = &markers;
    auto& driver = player.addComponent<MapTravelDriver>();
    driver.journal = &journal;
    // Set here because start already uses the map to register it with the creator.
    driver.map = map;
}

std::vector<DemoPilot::Step> mapTravelAreaSteps() {
    using S = DemoPilot;
    // There is no walk back in the list: quick travel brings the player west, so the last step
    // only has him stand there until the area ends.
    const float t = kMapTravelStart;
    return {
        S::walkToStep(t + 0.3f, "walk into the west station", kWestAt + kStandOffset),
        DemoPilot::Step{t + 1.4f, "stand at the west station", 0, 0, false, false},
        S::walkToStep(kFirstCloseTime + 0.4f, "run east past the mast to the east station",
                      kEastAt + kStandOffset, true),
        DemoPilot::Step{kSecondOpenTime - 0.5f, "stand at the east station", 0, 0, false, false},
        DemoPilot::Step{kMapTravelEnd - 0.5f, "stand at the west station", 0, 0, false, false},
    };
}

}  // namespace content
