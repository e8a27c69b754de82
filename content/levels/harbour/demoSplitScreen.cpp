#include "content/levels/harbour/demoSplitScreen.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/player/playerCameraRig.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/renderTexture.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "src/camera/dynamicSplitScreenSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Where the pair gathers, stands apart and meets again, inside the area; the strip's west end.
const Vector3 kMeetingPoint{-20, 0, -31};
const Vector3 kBackOnStrip{-3, 0, -2.5f};
// Half the gap between the players while together, and while apart (beyond the split distance).
constexpr float kTogetherHalfGap = 1, kApartHalfGap = 4.5f;
constexpr float kSplitDistance = 5;
// The dividing line's layer: the second player's camera leaves it out.
constexpr int kSplitLineLayer = 30;
// The camera placements that keep each player inside his half while the screen is split: the
// first player's camera moves to his right, so he stands left of the picture's middle, the
// second player's to his left.
constexpr const char* kLeftHalfState = "Split Screen Left Half";
constexpr const char* kRightHalfState = "Split Screen Right Half";
constexpr float kHalfStateSideOffset = 1.3f;

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vector3 flatRight(const engine::Camera* lens) {
    Vector3 right = lens ? lens->transform().right() : Vector3::right();
    right.y = 0;
    return right.magnitude() > 0.1f ? right.normalized() : Vector3::right();
}

// The camera state a split half uses: the rig's third-person placement moved sideways.
void addHalfState(playerCamera& rig, const char* name, float side) {
    for (const cameraStateInfo& s : rig.playerCameraStates)
        if (s.Name == name) return;
    for (const cameraStateInfo& s : rig.playerCameraStates)
        if (s.Name == "Third Person") {
            cameraStateInfo half(s);
            half.Name = name;
            half.camPositionOffset.x += side;
            rig.playerCameraStates.push_back(half);
            return;
        }
}

// Plays the area: brings the second player in, walks both through the input routers' sticks,
// reports what the split screen does, and takes the second player out again.
class SplitScreenArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;

    void update() override {
        progress.keep(phase);
        // Played by hand the script does not run: what the area built stands for the player.
        if (AreaDriver::playedByHand()) return;
        const float now = levelTime();
        if (now < kSplitScreenStart || phase == Phase::done || !motor || !router) return;
        // A level built from a save made once the second player had joined goes on from its
        // phase: he joins again beside the first, as the start had him join (no save keeps
        // him), and the screen splits as they part.
        if (!restored) {
            restored = true;
            if (phase > Phase::starting && phase < Phase::walkingBack && !second && !join()) {
                note("the second player cannot join");
                walkBack();
            }
        }
        steerSecond();
        if (now > kSplitScreenEnd - 9 && phase < Phase::walkingBack) {
            note("out of time");
            leave();
            walkBack();
        }
        dynamicSplitScreenSystem* s = split.get();
        static constexpr PhaseStep steps[] = {
            &SplitScreenArea::starting, &SplitScreenArea::gathering, &SplitScreenArea::parting,
            &SplitScreenArea::apart,    &SplitScreenArea::meeting,   &SplitScreenArea::walkingBack,
            &SplitScreenArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, s});
    }

    // The dividing line shows the second camera's picture over the first one's half: each corner
    // of the line's quad samples that picture where the corner lies on the screen.
    void lateUpdate() override {
        SceneObject* l = line.get();
        engine::Camera* lens = lens1.get();
        engine::Mesh* mesh = lineMesh.get();
        if (!l || !l->activeSelf() || !lens || !mesh) return;
        std::vector<Vector2> uv;
        uv.reserve(mesh->vertices().size());
        for (const Vector3& v : mesh->vertices()) {
            const Vector3 p = lens->worldToViewportPoint(l->transform().transformPoint(v));
            uv.emplace_back(p.x, p.y);
        }
        mesh->setUV(std::move(uv));
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        dynamicSplitScreenSystem* s;
    };
    using PhaseStep = void (SplitScreenArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        if (!join()) {
            note("the second player cannot join");
            walkBack();
            return;
        }
        gather();
    }

    void gathering(const Frame& f) {
        if (!bothArrived() && f.now < since + 14) return;
        note(format("both players stand %.1f m apart", gap()) +
             (f.s && !f.s->maxDistanceReached ? ": one picture, the screen is not split"
                                              : ": the screen is split"));
        part();
    }

    void parting(const Frame& f) {
        if (f.s && f.s->maxDistanceReached && !splitSeen) {
            splitSeen = true;
            note(format("the players part beyond %.0f m", f.s->splitDistance) +
                 format(" (%.1f m): the screen splits", f.s->currentDistance));
            setHalfStates(true);
        }
        if (!bothArrived() && f.now < since + 8) return;
        enter(Phase::apart);
    }

    void apart(const Frame& f) {
        // The cameras settle into their halves.
        if (f.now < since + 1.2f) return;
        note(format("the screen is split: %.1f m apart, ", gap()) +
             (f.s && f.s->maxDistanceReached && line && line->activeSelf()
                  ? "the left half follows " + leftName() + ", the right half " + rightName()
                  : "yet one picture shows both"));
        meet();
    }

    void meeting(const Frame& f) {
        if (f.s && !f.s->maxDistanceReached && splitSeen && !mergeSeen) {
            mergeSeen = true;
            note(format("the players meet again (%.1f m): the halves merge into one picture",
                        f.s->currentDistance));
            setHalfStates(false);
        }
        if (!bothArrived() && f.now < since + 8) return;
        if (!mergeSeen) note("the halves do not merge");
        leave();
        walkBack();
    }

    void walkingBack(const Frame& f) {
        if (!pilotArrived(kBackOnStrip) && f.now < kSplitScreenEnd - 0.5f) return;
        note(pilotArrived(kBackOnStrip) ? "back on the strip" : "did not reach the strip");
        enter(Phase::done);
    }

    void done(const Frame&) {}

    enum class Phase { starting, gathering, parting, apart, meeting, walkingBack, done };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoSplitScreen"};
    float since = 0;
    bool splitSeen = false, mergeSeen = false;
    Ref<SceneObject> second;
    bool restored = false;
    Ref<SceneObject> secondRig;
    Ref<playerController> motor2;
    Ref<playerInputManager> router2;
    Ref<playerCamera> rig1, rig2;
    Ref<engine::Camera> lens1, lens2;
    Ref<playerCharactersManager> roster;
    Ref<dynamicSplitScreenSystem> split;
    Ref<SceneObject> line;
    Ref<engine::Mesh> lineMesh;
    Ref<engine::RenderTexture> picture;
    std::vector<playerCharactersManager::playerInfo> rosterBefore;
    Vector3 target1, target2;
    bool steering2 = false, running2 = false;
    Vector3 right = Vector3::right();

    std::string leftName() const {
        const playerCharactersManager* r = roster.get();
        return r && !r->playerList.empty() ? r->playerList[0].Name : std::string("?");
    }
    std::string rightName() const {
        const playerCharactersManager* r = roster.get();
        return r && r->playerList.size() > 1 ? r->playerList[1].Name : std::string("?");
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "split screen: " + what);
    }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    float gap() const {
        const playerController* m2 = motor2.get();
        return m2 ? flatDistance(transform().position(), m2->transform().position()) : 0;
    }
    bool pilotArrived(Vector3 point) const {
        return flatDistance(transform().position(), point) < 0.6f &&
               router->manualMovementHorizontalInput == 0 &&
               router->manualMovementVerticalInput == 0;
    }
    bool bothArrived() const { return pilotArrived(target1) && !steering2; }
    void walk(const char* what, Vector3 point, bool run, float radius = 0.3f) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, run, radius)});
    }
    // The second player's hands: his router's stick pushed toward his target as seen from his
    // own camera, let go within reach of it.
    void walkSecond(Vector3 point, bool run) {
        target2 = point;
        steering2 = true;
        running2 = run;
        if (playerController* m2 = motor2.get()) m2->setRunnningState(run);
    }
    void steerSecond() {
        playerController* m2 = motor2.get();
        playerInputManager* r2 = router2.get();
        if (!steering2 || !m2 || !r2) return;
        if (flatDistance(m2->transform().position(), target2) < 0.4f) {
            r2->manualMovementHorizontalInput = r2->manualMovementVerticalInput = 0;
            steering2 = false;
            return;
        }
        stickToward(*r2, *m2, m2->transform().position(), target2);
        // A run ends when the stick rests: the run button is held again as he moves.
        if (running2 && !m2->isPlayerRunning()) m2->setRunnningState(true);
    }

    // The second player, beside the first on the strip, with his own camera rig; the roster
    // takes him as its second player and switches the split screen on for the pair.
    bool join() {
        SceneObject& first = sceneObject();
        auto* registry = first.getComponent<playerComponentsManager>();
        rig1 = registry ? registry->getPlayerCamera() : nullptr;
        lens1 = rig1 ? rig1->getMainCamera() : nullptr;
        SceneObject* rosterObject = SceneObject::find("Player Characters Manager");
        roster = rosterObject ? rosterObject->getComponent<playerCharactersManager>() : nullptr;
        if (!rig1 || !lens1 || !roster) return false;
        right = flatRight(lens1.get());

        const Vector3 at = first.transform().position() + right * 1.5f;
        SceneObject& body =
            engine::instantiate(createPlayerTemplate(), at, first.transform().rotation());
        body.setName("Player 2");
        playerCamera& rig = addPlayerCamera(body);
        // His camera looks the way the first player's does.
        rig.transform().setRotation(rig1->transform().rotation());
        second = &body;
        secondRig = &rig.sceneObject();
        motor2 = body.getComponent<playerController>();
        router2 = body.getComponent<playerInputManager>();
        rig2 = &rig;
        lens2 = rig.getMainCamera();
        if (!motor2 || !router2 || !lens2) return false;
        router2->manualControlActive = true;
        addHalfState(*rig1, kLeftHalfState, kHalfStateSideOffset);
        addHalfState(rig, kRightHalfState, -kHalfStateSideOffset);

        // The second camera draws into a picture of the screen's size, which the dividing line
        // shows over the first camera's right half.
        const int w = std::max(64, engine::Screen::width());
        const int h = std::max(64, engine::Screen::height());
        auto& view = *engine::RenderTexture::create(w, h, 24);
        view.setName("Second Player View");
        picture = &view;
        lens2->targetTexture = &view;
        lens2->setEnabled(false);
        line = &buildLine(*lens1, view);

        playerCharactersManager& r = *roster;
        playerCharactersManager::playerInfo entry;
        entry.Name = "Player 2";
        entry.playerControllerGameObject = &body;
        entry.playerControllerManager = motor2;
        entry.playerCameraManager = rig2;
        entry.playerCameraGameObject = secondRig;
        entry.playerInput = router2;
        entry.mainPlayerComponentsManager = body.getComponent<playerComponentsManager>();
        // The split screen pairs the roster's first two players: the first player, then the
        // second (an entry that repeats the first player is left out while they play). The
        // roster gets its list back as he leaves.
        rosterBefore = r.playerList;
        std::vector<playerCharactersManager::playerInfo> pair;
        for (const auto& e : rosterBefore)
            if (e.playerControllerGameObject.get() == &first) {
                pair.push_back(e);
                break;
            }
        pair.push_back(entry);
        for (const auto& e : rosterBefore)
            if (e.playerControllerGameObject.get() != &first) pair.push_back(e);
        r.playerList = std::move(pair);
        r.currentNumberOfPlayers = static_cast<int>(r.playerList.size());
        auto& s = r.sceneObject().addComponent<dynamicSplitScreenSystem>();
        s.splitDistance = kSplitDistance;
        s.secondPlayerCameraCullingMask = ~(1 << kSplitLineLayer);
        s.regularCameraCullingMask = -1;
        s.splitter = line;
        split = &s;
        r.mainDynamicSplitScreenSystem = &s;
        r.enableOrDisableDynamicSplitCameraState(true, false);
        note("a second player joins on the strip: the roster pairs " + r.playerList[0].Name +
             " and " + r.playerList[1].Name + ", the split screen is " +
             (s.dynamicSplitScreenActive && s.enabled() ? "on" : "off"));
        return true;
    }

    // The dividing line: a quad on the first camera, just past its near plane, over the right
    // half of its view (turning about the view's centre as the line turns), showing the second
    // camera's picture.
    SceneObject& buildLine(engine::Camera& lens, engine::RenderTexture& picture) {
        SceneObject& o = SceneObject::create("Split Screen Line", &lens.transform());
        o.setLayer(kSplitLineLayer);
        const float d = std::max(0.05f, lens.nearClipPlane * 2);
        o.transform().setLocalPosition(Vector3(0, 0, d));
        const float halfHeight = d * std::tan(lens.fieldOfView * 0.5f * 0.0174532925f);
        const float halfWidth = halfHeight * std::max(lens.aspect(), 1.0f);
        // Reaches the view's corners whichever way the line turns.
        const float r = std::hypot(halfWidth, halfHeight) * 1.05f;
        engine::Mesh* mesh = engine::Mesh::create("Split Screen Line");
        mesh->setVertices(
            {Vector3(0, -r, 0), Vector3(r, -r, 0), Vector3(r, r, 0), Vector3(0, r, 0)});
        mesh->setUV({Vector2(0.5f, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0.5f, 1)});
        // Clockwise as the camera sees it.
        mesh->setTriangles({0, 3, 2, 0, 2, 1});
        mesh->recalculateNormals();
        mesh->recalculateBounds();
        lineMesh = mesh;
        o.addComponent<engine::MeshFilter>().setSharedMesh(mesh);
        auto& renderer = o.addComponent<engine::MeshRenderer>();
        engine::Material* look = engine::Material::create(engine::Shader::find("Unlit/Texture"));
        look->setName("Split Screen Line");
        look->setMainTexture(&picture);
        renderer.setSharedMaterial(look);
        renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer.receiveShadows = false;
        // The line itself: a thin dark bar along the halves' edge, turning with them.
        SceneObject& bar = SceneObject::create("Split Screen Line Bar", &o.transform());
        bar.setLayer(kSplitLineLayer);
        bar.transform().setLocalPosition(Vector3(0, 0, -d * 0.01f));
        const float t = halfHeight * 3 / 1080;
        engine::Mesh* strip = engine::Mesh::create("Split Screen Line Bar");
        strip->setVertices(
            {Vector3(-t, -r, 0), Vector3(t, -r, 0), Vector3(t, r, 0), Vector3(-t, r, 0)});
        strip->setTriangles({0, 3, 2, 0, 2, 1});
        strip->recalculateNormals();
        strip->recalculateBounds();
        bar.addComponent<engine::MeshFilter>().setSharedMesh(strip);
        auto& barRenderer = bar.addComponent<engine::MeshRenderer>();
        engine::Material* dark = engine::Material::create(engine::Shader::find("Unlit/Color"));
        dark->setName("Split Screen Line Bar");
        dark->setColor(engine::Color(0.05f, 0.05f, 0.07f, 1));
        barRenderer.setSharedMaterial(dark);
        barRenderer.shadowCastingMode = engine::ShadowCastingMode::Off;
        barRenderer.receiveShadows = false;
        o.setActive(false);
        return o;
    }

    void setHalfStates(bool halves) {
        if (playerCamera* r = rig1.get())
            r->setCameraStateExternally(halves ? kLeftHalfState : "Third Person");
        if (playerCamera* r = rig2.get())
            r->setCameraStateExternally(halves ? kRightHalfState : "Third Person");
    }

    void gather() {
        target1 = kMeetingPoint - right * kTogetherHalfGap;
        walk("run south-west toward the split screen ground", Vector3(-12, 0, -20), true, 0.8f);
        walk("walk beside the second player to the meeting point", target1, false, 0.3f);
        walkSecond(kMeetingPoint + right * kTogetherHalfGap, true);
        enter(Phase::gathering);
    }
    void part() {
        target1 = kMeetingPoint - right * kApartHalfGap;
        walk("walk away from the second player", target1, false, 0.3f);
        walkSecond(kMeetingPoint + right * kApartHalfGap, false);
        enter(Phase::parting);
    }
    void meet() {
        target1 = kMeetingPoint - right * kTogetherHalfGap;
        walk("walk back to the second player", target1, false, 0.3f);
        walkSecond(kMeetingPoint + right * kTogetherHalfGap, false);
        enter(Phase::meeting);
    }
    // The roster lets the second player go: with one player left the split screen is off.
    void leave() {
        if (!second) return;
        setHalfStates(false);
        if (playerCharactersManager* r = roster.get()) {
            r->playerList = rosterBefore;
            r->currentNumberOfPlayers = static_cast<int>(rosterBefore.size());
            // The first player alone on the roster's first place: the split screen goes off.
            auto& list = r->playerList;
            const auto alone = std::find_if(list.begin(), list.end(), [&](const auto& e) {
                return e.playerControllerGameObject.get() == &sceneObject();
            });
            if (alone != list.end() && alone != list.begin()) std::iter_swap(list.begin(), alone);
            r->enableOrDisableDynamicSplitCameraState(false, false);
        }
        if (playerInputManager* r2 = router2.get())
            r2->manualMovementHorizontalInput = r2->manualMovementVerticalInput = 0;
        steering2 = false;
        if (SceneObject* l = line.get()) l->setActive(false);
        if (engine::Camera* c = lens2.get()) c->setEnabled(false);
        if (SceneObject* o = secondRig.get()) o->setActive(false);
        second->setActive(false);
        // His view's picture (the screen's size, colour and depth) goes with him.
        if (engine::Camera* c = lens2.get()) c->targetTexture = nullptr;
        if (engine::RenderTexture* p = picture.get()) {
            p->release();
            engine::Engine::current()->destroyAsset(*p);
        }
        const dynamicSplitScreenSystem* s = split.get();
        note(std::string("the second player leaves the roster, the split screen is ") +
             (s && s->enabled() ? "on" : "off"));
        second = nullptr;
    }
    void walkBack() {
        walk("walk back north-east toward the strip", Vector3(-12, 0, -20), true, 0.8f);
        walk("run back onto the strip", kBackOnStrip, true, 0.3f);
        enter(Phase::walkingBack);
    }
};

}  // namespace

void buildSplitScreenArea(std::vector<std::string>& journal) {
    journal.push_back("split screen area built: the second player joins at the strip's west end");
}

void playSplitScreenArea(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* motor = body.getComponent<playerController>();
    auto* router = body.getComponent<playerInputManager>();
    if (!motor || !router) return;
    auto& area = body.addComponent<SplitScreenArea>();
    area.journal = &player.journal;
    area.pilot = &player.pilot;
    area.motor = motor;
    area.router = router;
}

}  // namespace content
