#include "content/levels/proving/farNorth/provingOutlinedCrate.h"

#include <string>

#include "content/levels/proving/provingFarNorth.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/grab/outlineObjectSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kCrateName = "Outlined Crate";
const Vector3 kCrateAt(18, 0.25f, 138);
// The far north's north side, along which the pilot comes west from its lane.
constexpr float kNorthSideZ = 122;
// The outline the player's grab component draws round a crate he can take.
const Color kOutlineYellow(1, 0.92156863f, 0.015686275f, 1);
constexpr float kOutlineWidth = 0.04f;

struct CrateParts {
    engine::Ref<SceneObject> crate;
    engine::Ref<outlineObjectSystem> outline;
};
CrateParts& crateParts() {
    static CrateParts parts;
    return parts;
}

class OutlinedCrateStation : public FarNorthStation {
  public:
    OutlinedCrateStation()
        : FarNorthStation("outlined crate", kOutlinedCrateStart, kOutlinedCrateEnd) {}

  private:
    // What the player sees of the crate: its outline, and the shader its material shows.
    std::string state() const {
        const outlineObjectSystem* o = crateParts().outline.get();
        const SceneObject* crate = crateParts().crate.get();
        const auto* renderer = crate ? crate->getComponent<engine::MeshRenderer>() : nullptr;
        const engine::Material* m = renderer ? renderer->sharedMaterial() : nullptr;
        std::string s = o && o->isOutlineActive() ? "the outline on" : "the outline off";
        s += ", its shader " + std::string(m && m->shader() ? m->shader()->name() : "none");
        if (m && m->shader() && m->shader()->findProperty("_Outline"))
            s += format(", %.2f m", m->getFloat("_Outline"));
        const auto* grab = sceneObject().getComponent<grabObjects>();
        return s + (grab && grab->getGrabbedObject() == crate ? ", carried" : ", not carried");
    }
    void report(const char* where, float after = 0.4f) {
        actions.push_back({after, [this, where] {
                               note(std::string(where) + ": " + state());
                               return true;
                           }});
    }
    void pressGrab(const char* what) {
        actions.push_back({0.3f, [this, what] { return tap(engine::KeyCode::F, what); }});
    }

    void begin() override {
        // Out of its window the crate is put away: a loose body, it would go wherever the
        // world's gravity sends the ground's loose bodies.
        if (SceneObject* crate = crateParts().crate.get()) crate->setActive(true);
        walkOut();
        walk(Vector3(kFarNorthCorner.x, 0, kNorthSideZ),
             "walk north along the far north's east side");
        walk(Vector3(kCrateAt.x, 0, kNorthSideZ), "walk west along the far north's north side");
        walk(Vector3(kCrateAt.x, 0, kCrateAt.z - 4), "walk north onto the crate's ground");
        report("4 m from the crate");
        walk(Vector3(kCrateAt.x, 0, kCrateAt.z - 1.2f), "walk up to the crate");
        actions.push_back({0.4f, [this] {
                               note("at the crate: " + state());
                               frameKeyMoment(kCrateAt + Vector3(-1.5f, 1.6f, -2.5f), kCrateAt);
                               return true;
                           }});
        pressGrab("press F, pick the crate up");
        report("picked up");
        walk(Vector3(kCrateAt.x + 3, 0, kCrateAt.z - 1.2f), "carry it 3 m east");
        pressGrab("press F, set the crate down");
        // Set down, the crate passes through him for half a second before it is felt again.
        report("set down beside him", 1.0f);
        walk(Vector3(kCrateAt.x + 3, 0, kCrateAt.z - 5), "walk 4 m south, away from it");
        report("walked away");
        walk(Vector3(kCrateAt.x + 3, 0, kNorthSideZ), "walk south to the far north");
        walk(Vector3(kFarNorthCorner.x, 0, kNorthSideZ), "walk east along its north side");
        walkBack();
    }
};

}  // namespace

void buildOutlinedCrateStation(std::vector<std::string>& journal) {
    crateParts() = {};
    provingFarNorthGround();
    // The crate's ground, north of the far north's and overlapping it by a metre.
    provingBlock("Outlined Crate Ground", Vector3(17.5f, -0.5f, 137), Vector3(25, 1, 26),
                 Color(0.45f, 0.45f, 0.43f, 1));

    // A crate carried in both hands, offered inside its grab zone, which it switches off while
    // it is carried and on again once it is set down.
    const Vector3 size(0.5f, 0.5f, 0.5f);
    SceneObject& crate = provingCrate(kCrateName, kCrateAt, size, 5, Color(0.35f, 0.5f, 0.7f, 1));
    auto& carry = crate.addComponent<grabPhysicalObjectSystem>();
    carry.colliderScale = size;
    for (const float hand : {1.0f, -1.0f}) {
        SceneObject& h =
            SceneObject::create(std::string(kCrateName) + (hand > 0 ? " Right Hand" : " Left Hand"),
                                &crate.transform());
        h.transform().setLocalPosition(Vector3(hand * 0.27f, 0.05f, -0.05f));
        (hand > 0 ? carry.rightHandPosition : carry.lefHandPosition) = &h.transform();
    }
    SceneObject& zone =
        SceneObject::create(std::string(kCrateName) + " Grab Zone", &crate.transform());
    zone.setLayer(kTriggerVolumeLayer);
    auto& trigger = zone.addComponent<engine::BoxCollider>(Vector3(1.6f, 2, 2.6f));
    trigger.setIsTrigger(true);
    carry.grabObjectTrigger = &trigger;
    // Its outline: the grab component's shader, width and colour (none of its own).
    crateParts().crate = &crate;
    crateParts().outline = &crate.addComponent<outlineObjectSystem>();
    // Played by hand it stands from the start; the pilot's run sets it out as its window opens.
    if (!AreaDriver::playedByHand()) crate.setActive(false);
    journal.push_back("proving: a crate that shows its outline stands north of the far north");
}

void playOutlinedCrateStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    // The player's grab component outlines what he can take: any object with an outline
    // component (only this crate on the ground has one).
    if (auto* grab = object.getComponent<grabObjects>()) {
        grab->useObjectToGrabFoundShader = true;
        grab->objectToGrabFoundShader = engine::Shader::find("Outlined/Diffuse");
        grab->shaderOutlineWidth = kOutlineWidth;
        grab->shaderOutlineColor = kOutlineYellow;
    }
    object.addComponent<OutlinedCrateStation>().journal = &player.journal;
}

}  // namespace content
