/*
 * Builds a timed course of three points, started at a post whose lamp shows how it ended, and
 * plays it twice: once in order, then starting with the second point. The post's use event resets
 * the path, each point's marker reports to the path when reached, and the path's two end events
 * colour the lamp. The station drives the player through queued steps, while watch() compares the
 * path's state with what it saw last and notes the changes. Building fills the shared references
 * to path and lamp that watch() reads; playing adds the player's marker display and the station.
 */
#include "content/levels/proving/northGround/provingCourse.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingNorthGround.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/ui/objectiveMarker.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/waypointPlayerPathSystem.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "src/progression/screenObjectivesSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The script uses the post by this name, so the device must be created with the same one.
constexpr const char* kPostName = "Course Start";
constexpr const char* kPathElement = "Path Element";
// One radius for the marker's trigger, the path's entry and the marker type's default distance;
// sharing it keeps the three in step.
constexpr float kReach = 1.5f;
// The post stands west of the way to the first point; the player uses it from its east side.
const Vector3 kPost(-16.5f, 0, 52);
// Inside the post's use zone, which spans x -16.5..-14.1 and z 51.2..52.8.
const Vector3 kAtPost(-14.6f, 0, 52);
const Vector3 kPoints[] = {Vector3(-14, 0, 58), Vector3(-8, 0, 64), Vector3(-14, 0, 70)};
const Vector3 kEdge(-14, 0, 47);

// The post's lamp: the course's end lights it, green when run through, red when not.
class CourseLamp : public engine::Behaviour {
  public:
    // The word the journal prints for the lamp; it stays "dark" until one of the end events
    // arrives.
    std::string state = "dark";

    void runThrough() { show("green", Color(0.2f, 0.9f, 0.3f, 1)); }
    void endedIncomplete() { show("red", Color(0.9f, 0.2f, 0.15f, 1)); }

  private:
    // The state is set before the renderer is looked up, so the journal is right even when there
    // is no look to colour.
    void show(const char* name, Color colour) {
        state = name;
        if (auto* renderer = sceneObject().getComponent<engine::MeshRenderer>())
            if (engine::Material* look = renderer->sharedMaterial()) look->setColor(colour);
    }
};

// Set at the end of buildCourseStation() and cleared at its start, so watch() finds either this
// level's path and lamp or nothing.
struct CourseParts {
    engine::Ref<waypointPlayerPathSystem> path;
    engine::Ref<CourseLamp> lamp;
};
CourseParts& courseParts() {
    static CourseParts parts;
    return parts;
}

class CourseStation : public ProvingStation {
  public:
    CourseStation() : ProvingStation("course", kCourseStart, kCourseEnd) {}

  private:
    // What watch() saw on its last run: whether the path was active, whether a start still awaits
    // its note, and how many points had been noted.
    bool wasActive = false;
    bool startSeen = false;
    int reached = 0;

    // A text that is missing or hidden gives "no timer shown", so the notes also tell whether the
    // timer goes away at the end.
    static std::string timer(const waypointPlayerPathSystem& path) {
        const engine::Text* text = path.screenTimerText.get();
        if (!text || !text->sceneObject().activeInHierarchy()) return "no timer shown";
        return "the timer shows " + text->text;
    }
    int markers() const {
        auto* m = sceneObject().getComponent<playerScreenObjectivesSystem>();
        return m ? static_cast<int>(m->objectiveList.size()) : 0;
    }

    // Notes what the course does: its start (a frame later, once the timer shows its time),
    // each point reached, and its end with the post's lamp.
    void watch() override {
        waypointPlayerPathSystem* path = courseParts().path.get();
        if (!path) return;
        // A reset while the path runs leaves pathActive true, so the start would go unseen; the
        // count falling back, say from 2 to 0, gives it away.
        const bool restarted = path->pathActive && path->pointsReached < reached;
        // Tested before the start is detected below, which is what delays the note to the next run
        // of watch(). Swapping the two blocks would note the start in the same run.
        if (startSeen) {
            startSeen = false;
            note("the course runs: " + std::to_string(path->pointsNumber) + " points in order, " +
                 std::to_string(markers()) + " marked on the screen, " + timer(*path));
        }
        // The count goes back to 0 here, or the first points of a second run would not exceed the
        // first run's total and would go without notes.
        if (path->pathActive && (!wasActive || restarted)) {
            startSeen = true;
            reached = 0;
        }
        if (path->pointsReached > reached) {
            reached = path->pointsReached;
            note("point " + std::to_string(reached) + " reached, " + timer(*path));
        }
        // The end is the change from active to inactive, so wasActive must be updated after this
        // test, as the last step.
        if (wasActive && !path->pathActive) {
            const CourseLamp* lamp = courseParts().lamp.get();
            note("the course is over: the post's lamp lights " +
                 (lamp ? lamp->state : std::string("?")) + ", " + timer(*path) + ", " +
                 std::to_string(markers()) + " markers left");
        }
        wasActive = path->pathActive;
    }

    void startAtPost(const char* what) {
        walk(kAtPost, what);
        // The step returns what use() returns, so it is not done until the post has been used.
        actions.push_back({0.3f, [this] { return use(kPostName); }});
    }

    void begin() override {
        walkWay(NorthWay::there());
        walk(kEdge, "walk west along the north ground");
        startAtPost("walk up to the course's post");
        walk(kPoints[0], "walk to the first point");
        walk(kPoints[1], "walk to the second point");
        walk(kPoints[2], "walk to the third point");
        // Back to the post by the east of the points, clear of their reach.
        walk(Vector3(-4, 0, 70), "walk east");
        // At x -4 the way passes the second point, at x -8, with 4 m between them, against a reach
        // of 1.5 m.
        walk(Vector3(-4, 0, 51), "walk south");
        startAtPost("walk back to the post");
        // The straight line from the post to the second point passes the first about 2.4 m away,
        // outside its 1.5 m reach, so this run really does come to the second point out of order.
        walk(kPoints[1], "walk to the second point first");
        walk(Vector3(-4, 0, 64), "walk east");
        walk(Vector3(-4, 0, 47), "walk south to the north ground's edge");
        walk(NorthWay::northEast, "walk east along the north ground");
        walkBackToStrip(NorthWay::home());
    }
};

}  // namespace

void buildCourseStation(std::vector<std::string>& journal) {
    courseParts() = {};
    provingNorthGround();

    // The screen markers' manager, with the course's points as its one kind of marker.
    auto& markers = SceneObject::create(screenObjectivesSystem::mainManagerName)
                        .addComponent<screenObjectivesSystem>();
    screenObjectivesSystem::objectiveIconElement type;
    type.name = kPathElement;
    // A point's screen marker: a yellow ring on the point, an arrow at the screen's edge while
    // it is off screen, and the distance under it.
    type.iconInfoElement = &objectiveMarkerTemplate(
        "Course Point Marker", Color(1, 0.92f, 0.02f, 1), Color(1, 0.6f, 0.1f, 1));
    type.changeObjectiveColors = false;
    type.minDefaultDistance = kReach;
    markers.objectiveIconList.push_back(type);

    // The post: using it hands it the player and starts the course.
    provingBlock("Course Post", kPost + Vector3(0, 0.6f, 0), Vector3(0.3f, 1.2f, 0.3f),
                 Color(0.4f, 0.4f, 0.45f, 1));
    // The post is 1.2 m tall and the lamp 0.3 m, so a centre at 1.35 m sets the lamp on its top.
    SceneObject& lampObject = provingBlock("Course Lamp", kPost + Vector3(0, 1.35f, 0),
                                           Vector3(0.3f, 0.3f, 0.3f), Color(0.2f, 0.2f, 0.2f, 1));
    auto& lamp = lampObject.addComponent<CourseLamp>();
    electronicDevice& post = provingDevice(kPostName, kPost + Vector3(1.2f, 1, 0),
                                           Vector3(2.4f, 2, 1.6f), "Start the course");
    auto& path = post.sceneObject().addComponent<waypointPlayerPathSystem>();
    path.inOrder = true;
    path.useTimer = true;
    path.timerSpeed = 1;
    // From the post through the three points is about 23 m (6 + 8.5 + 8.5), so 25 s allows a pace
    // of about 1 m a second without counting any extra time.
    path.secondsToComplete = 25;
    path.extraTimePerPoint = 5;
    path.useLineRenderer = true;
    path.lineRendererWidth = 0.15f;
    path.eventOnPathComplete.addPersistentListener(lamp, &CourseLamp::runThrough);
    path.eventOnPathIncomplete.addPersistentListener(lamp, &CourseLamp::endedIncomplete);
    // Using the post calls resetPath, in the middle of a run as well as before one; watch() allows
    // for that case.
    post.functionToUseDevice.addPersistentListener(path, &waypointPlayerPathSystem::resetPath);

    // The points: each a marker on the screen that, reached, reports itself to the course.
    for (std::size_t i = 0; i < std::size(kPoints); ++i) {
        const std::string name = "Course Point " + std::to_string(i + 1);
        SceneObject& point = SceneObject::create(name);
        point.transform().setPosition(kPoints[i]);
        // The flag is a child, so it follows its point; raised 1 m and 2 m tall, it stands on the
        // ground.
        SceneObject& flag = SceneObject::create(name + " Flag", &point.transform());
        flag.transform().setLocalPosition(Vector3(0, 1, 0));
        giveBoxLook(flag, Vector3(0.15f, 2, 0.15f));
        giveColourLook(flag, Color(1, 0.92f, 0.02f, 1), "Course Point Flag");
        auto& info = point.addComponent<mapObjectInformation>();
        info.setPathElementInfo(true, false, true);
        info.activateAtStart = false;
        info.disableWhenPlayerHasReached = true;
        info.useCloseDistance = true;
        info.triggerRadius = kReach;
        info.callEventWhenPointReached = true;
        // Each listener carries its own point's transform, which lets the one path tell which of
        // the three was reached.
        info.pointReachedEvent.addPersistentListener(path, &waypointPlayerPathSystem::pointReached,
                                                     &point.transform());
        waypointPlayerPathSystem::wayPointInfo entry;
        entry.Name = std::to_string(i + 1);
        entry.point = &point.transform();
        entry.triggerRadius = kReach;
        // The entries go in as kPoints lists them, and with inOrder set this is the order the
        // player has to follow.
        path.wayPoints.push_back(entry);
    }
    courseParts() = {&path, &lamp};
    journal.push_back("proving: the course's post stands on the north ground at x -14, z 52");
}

void playCourseStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    // The markers' HUD: a canvas over the screen, in pixels, under the touch controls.
    SceneObject& hud = SceneObject::create("Course Markers");
    hud.addComponent<engine::RectTransform>();
    // One below the touch controls' order, so that markers are drawn under the buttons and do not
    // cover them.
    hud.addComponent<engine::Canvas>().sortingOrder = kTouchControlsSortingOrder - 1;
    auto& markers = object.addComponent<playerScreenObjectivesSystem>();
    markers.player = &object.transform();
    markers.objectiveIconParent = &hud.transform();
    markers.iconOffset = 0.85f;
    auto* registry = object.getComponent<playerComponentsManager>();
    // The camera comes from the registry if it has one, otherwise from a search of the scene. With
    // neither, the markers are left without a camera, but the station is still added and the
    // course can be walked.
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    if (!camera) camera = engine::findObjectOfType<playerCamera>();
    if (camera) {
        markers.mainPlayerCamera = camera;
        markers.mainCamera = camera->getMainCamera();
    }
    if (registry) registry->mainPlayerScreenObjectivesSystem = &markers;
    object.addComponent<CourseStation>().journal = &player.journal;
}

}  // namespace content
