#include "content/levels/harbour/harbourLevel.h"

#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The quay: a low stone edge along the arrival strip's south side, the harbour's landmark. It
// stands clear of the strip itself (x -6..16, z -4..-1), where every area starts and ends.
void buildQuay(std::vector<std::string>& journal) {
    SceneObject& quay = SceneObject::create("Harbour Quay");
    quay.transform().setPosition(Vector3(5, 0.15f, -5));
    quay.addComponent<engine::BoxCollider>(Vector3(22, 0.3f, 0.6f));
    journal.push_back("harbour: the quay is built");
}

// The areas of the level, one line each: name, window of the level's clock, build, play.
const LevelPlan& harbourPlan() {
    static const LevelPlan plan{
        kHarbourLevel,
        4,
        Vector3(14, 0.02f, -2.5f),
        {
            {"quay", 0, 0, buildQuay, nullptr},
        },
    };
    return plan;
}

}  // namespace

void buildHarbourLevel(std::vector<std::string>& journal) {
    buildLevel(harbourPlan(), journal);
}

}  // namespace content
