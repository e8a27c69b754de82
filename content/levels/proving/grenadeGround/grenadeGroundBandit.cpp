/*
 * Ties a bandit's stay in the level to that of his agent, a separate object found by name, so that
 * neither is left behind when a load or a station's end removes the other.
 */
#include "content/levels/proving/grenadeGround/grenadeGroundBandit.h"

#include "content/characters/aiCharacterTemplate.h"
#include "content/scenes/levelElements.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "src/save/sceneElements/elementOnScene.h"

namespace content {

using engine::SceneObject;

bool keepGrenadeGroundBandit(const aiCharacterParts& c) {
    if (!c.body || !c.life) return true;
    // For "Archer" this finds "Archer Agent"; it is looked up first because both the refusal and
    // the listener below need it.
    engine::Ref<SceneObject> agent(SceneObject::find(c.body->name() + " Agent"));
    if (!makeCharacterPersistent(*c.life)) {
        if (agent) SceneObject::destroy(agent.get());
        return false;
    }
    // A load applied later that holds him as gone takes his agent with him.
    if (auto* kept = c.body->getComponent<elementOnScene>())
        kept->eventOnObjectInactive.addListener([agent] {
            if (agent) SceneObject::destroy(agent.get());
        });
    return true;
}

void putGrenadeGroundBanditAway(SceneObject* body, SceneObject* agent) {
    if (agent) SceneObject::destroy(agent);
    if (body) removeFromLevel(*body);
}

}  // namespace content
