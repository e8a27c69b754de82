/*
 * Casts a beam between two posts and has a pilot walk across it, noting its length before, in and
 * beyond the beam. The build function makes the emitter, with a line renderer and the detector
 * that draws through it, and leaves the detector in laserLine(). The play function adds only the
 * station, whose steps read the detector's laserDistance from there, so the build function has to
 * have run for them to find a beam.
 */
#include "content/levels/proving/farSouthGround/provingLaserSight.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingFarSouth.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/lineRenderer.h"
#include "src/core/behaviours/detection/simpleLaserObjectDetectorSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The beam runs east along z -93, 1.1 m up, from x 10.2 to the far post at x 17.8.
constexpr float kLineZ = -93, kLineHeight = 1.1f;
const Vector3 kNorthSide(14, 0, -90);
const Vector3 kInTheBeam(14, 0, -93);
const Vector3 kSouthSide(14, 0, -96.5f);

// Returns the reference itself, so that the build function can assign to it and the station can
// read it.
engine::Ref<simpleLaserObjectDetectorSystem>& laserLine() {
    static engine::Ref<simpleLaserObjectDetectorSystem> line;
    return line;
}

class LaserSightStation : public FarSouthStation {
  public:
    LaserSightStation() : FarSouthStation("laser line", kLaserSightStart, kLaserSightEnd) {}

  private:
    // A length of -1 means that there is no detector. The clear beam has 7.75 m to cross, from x
    // 10.2 to the far post's near face at 17.95; with the pilot at x 14 it has less than 3.8 m.
    void noteLength(const char* what) {
        const simpleLaserObjectDetectorSystem* line = laserLine().get();
        char text[96];
        std::snprintf(text, sizeof text, "%s: the beam reaches %.1f m", what,
                      static_cast<double>(line ? line->laserDistance : -1));
        note(text);
    }
    void begin() override {
        goTo(kNorthSide, "walk to the laser line");
        actions.push_back({0.3f, [this] {
                               noteLength("before");
                               return true;
                           }});
        walk(kInTheBeam, "walk into the beam");
        actions.push_back({0.3f, [this] {
                               noteLength("in the beam");
                               frameKeyMoment(Vector3(12, 2.2f, -88.5f), Vector3(14, 1, -93));
                               return true;
                           }});
        walk(kSouthSide, "walk on through it");
        // Taken 3.5 m past the beam, so this length can be set against the first one to see that
        // the beam is whole again.
        actions.push_back({0.3f, [this] {
                               noteLength("through it");
                               return true;
                           }});
        backToTheStrip();
    }
};

}  // namespace

void buildLaserSightStation(std::vector<std::string>& journal) {
    provingFarSouthGround();
    const Color post(0.3f, 0.32f, 0.3f, 1);
    provingBlock("Laser Line Post", Vector3(9.9f, 0.75f, kLineZ), Vector3(0.3f, 1.5f, 0.3f), post);
    provingBlock("Laser Line Far Post", Vector3(18.1f, 0.75f, kLineZ), Vector3(0.3f, 1.5f, 0.3f),
                 post);
    SceneObject& emitter = SceneObject::create("Laser Line Emitter");
    // The near post's face is at x 10.05, so the beam starts 0.15 m clear of it and not inside the
    // block.
    emitter.transform().setPosition(Vector3(10.2f, kLineHeight, kLineZ));
    // Facing east, across to the far post.
    emitter.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    auto& line = emitter.addComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.02f;
    line.startColor = line.endColor = Color(0.2f, 1, 0.3f, 1);
    auto& beam = emitter.addComponent<simpleLaserObjectDetectorSystem>();
    beam.lRenderer = &line;
    // The mask chooses what can stop the beam. The far post and the player both have to be on its
    // layers for the three lengths to show the crossing.
    beam.obstacleLayermask.value = kPlayerShotLayers;
    laserLine() = &beam;
    journal.push_back("proving: the laser line crosses the far south ground at z -93");
}

void playLaserSightStation(LevelPlayer& player) {
    player.object.addComponent<LaserSightStation>().journal = &player.journal;
}

}  // namespace content
