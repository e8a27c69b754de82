/*
 * Puts up two posts with a damaging beam between them, then sends the player through the beam and
 * round its end while his health is written to the journal. The build function makes the scenery
 * and the beam; the play function adds the station to the player's own object, so the station
 * reads health from the object it sits on. Its begin queues walks and readings in order, and each
 * reading is set against the one stored before that leg.
 */
#include "content/levels/proving/southGround/provingLaserFence.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/lineRenderer.h"
#include "src/ai/turrets/enemyLaser.h"
#include "src/combat/health/health.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);
// The beam runs along x at z -69, 1.2 m up, from x 4 to x 10.
constexpr float kFenceZ = -69, kBeamHeight = 1.2f;
// Both points share x 7, the middle of the beam, and lie 3 m either side of z -69, so the straight
// walk between them has to cross it.
const Vector3 kNorthSide(7, 0, -66);
const Vector3 kSouthSide(7, 0, -72);
// The far post is centred at x 10.2 and is 0.3 wide, so it ends at 10.35; x 11.5 passes it with
// more than a metre to spare.
const Vector3 kRoundTheEnd(11.5f, 0, -72);

class LaserFenceStation : public ProvingStation {
  public:
    LaserFenceStation() : ProvingStation("laser fence", kLaserFenceStart, kLaserFenceEnd) {}

  private:
    // A reading of -1 means the object has no health component, which keeps that case apart from a
    // health of 0.
    float healthAmount() const {
        auto* life = sceneObject().getComponent<health>();
        return life ? life->getCurrentHealthAmount() : -1;
    }
    // This overload hides the base class's note, so a plain one-argument message has to be written
    // as ProvingStation::note, as the last action does.
    void note(const char* what, float before) {
        char text[96];
        std::snprintf(text, sizeof text, "%s: health %.0f of %.0f", what,
                      static_cast<double>(healthAmount()), static_cast<double>(before));
        ProvingStation::note(text);
    }
    // Health at the start of the current leg, shared between the queued actions.
    float before_ = 0;

    void begin() override {
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk south past the tower stations");
        walk(Vector3(kNorthSide.x, 0, kSouthGroundEdge - 1), "walk east along the edge");
        walk(kNorthSide, "walk up to the laser fence");
        // Health is read inside the action, when its turn comes, and not while begin is still
        // filling the queue.
        actions.push_back({0.5f, [this] {
                               before_ = healthAmount();
                               note("before the beam", before_);
                               return true;
                           }});
        walk(kSouthSide, "walk through the beam");
        actions.push_back({0.3f, [this] {
                               note("through the beam", before_);
                               frameKeyMoment(Vector3(12, 2, -64), Vector3(7, 1, -69));
                               // Stored again only after the note has used the old value. If
                               // health went from 100 to 90, the note says 90 of 100, and the walk
                               // round the end is then measured from 90.
                               before_ = healthAmount();
                               return true;
                           }});
        walk(kRoundTheEnd, "walk round the fence's end");
        walk(Vector3(kRoundTheEnd.x, 0, kSouthGroundEdge - 1), "walk north past its end");
        actions.push_back({0.3f, [this] {
                               note("round its end", before_);
                               return true;
                           }});
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk west along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walk(kStrip, "walk back to the strip");
        actions.push_back({0, [this] {
                               ProvingStation::note("back on the strip");
                               return true;
                           }});
    }
};

}  // namespace

void buildLaserFenceStation(std::vector<std::string>& journal) {
    provingSouthGround();
    const Color post(0.3f, 0.3f, 0.32f, 1);
    provingBlock("Laser Fence Emitter Post", Vector3(3.8f, 0.8f, kFenceZ),
                 Vector3(0.3f, 1.6f, 0.3f), post);
    provingBlock("Laser Fence Far Post", Vector3(10.2f, 0.8f, kFenceZ), Vector3(0.3f, 1.6f, 0.3f),
                 post);
    SceneObject& emitter = SceneObject::create("Laser Fence Emitter");
    // The post's east face is at x 3.95, so at 4.05 the beam starts 0.1 m outside the post.
    emitter.transform().setPosition(Vector3(4.05f, kBeamHeight, kFenceZ));
    // Facing east, along the fence.
    emitter.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    auto& line = emitter.addComponent<engine::LineRenderer>();
    // The line's points are taken in the emitter's own space, so they follow its position and its
    // quarter turn.
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = 0.03f;
    line.startColor = line.endColor = Color(1, 0.1f, 0.1f, 1);
    auto& beam = emitter.addComponent<enemyLaser>();
    beam.lRenderer = &line;
    // Each frame it touches something, so that a quick step through it hurts too.
    beam.laserDamage = 2;
    journal.push_back("proving: the laser fence crosses the south ground at z -69");
}

void playLaserFenceStation(LevelPlayer& player) {
    // The station keeps a pointer to the player's journal, so the journal has to outlive it.
    player.object.addComponent<LaserFenceStation>().journal = &player.journal;
}

}  // namespace content
