#include "content/look/characterOutfits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/skinnedMeshRenderer.h"

namespace content {
namespace {

using engine::Color;

// The player body's own colours, as its builder paints them.
const Color kShirt(0.85f, 0.35f, 0.15f, 1);
const Color kTrousers(0.2f, 0.27f, 0.45f, 1);

constexpr Outfit kOutfits[] = {
    {"Bandit", {0.45f, 0.08f, 0.07f}, {0.09f, 0.09f, 0.1f}, {0.75f, 0.1f, 0.08f}, true},
    {"Guard", {0.1f, 0.17f, 0.38f}, {0.62f, 0.55f, 0.38f}, {0.12f, 0.22f, 0.55f}, true},
    {"Dummy", {0.55f, 0.55f, 0.52f}, {0.4f, 0.4f, 0.38f}, {0, 0, 0}, false},
};

bool same(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
           std::abs(a.b - b.b) < 0.01f;
}

class OutfitStore : public engine::EngineSystem {
  public:
    // Per outfit and source mesh: the recoloured copy, shared by the characters of one source.
    std::map<std::pair<const Outfit*, std::int32_t>, engine::Ref<engine::Mesh>> meshes;
    // The outfit each copy wears, so a body dressed twice in one outfit keeps its copy.
    std::map<std::int32_t, const Outfit*> outfitOfCopy;

    // The copies belong to the characters of the scenes being left: the store lets go of them,
    // so they are freed with those scenes (characters kept across the load hold their own).
    void onScenesUnloaded() override {
        meshes.clear();
        outfitOfCopy.clear();
    }
};

// The character's "Body" skin, under the character itself or under its model object.
engine::SkinnedMeshRenderer* bodyOf(engine::SceneObject& character) {
    for (engine::SkinnedMeshRenderer* skin :
         character.getComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (skin->sceneObject().name() == "Body") return skin;
    return nullptr;
}

engine::Mesh* recoloured(const engine::SkinnedMeshRenderer& skin, const Outfit& outfit) {
    engine::Mesh* source = skin.sharedMesh();
    OutfitStore& store = engine::Engine::current()->system<OutfitStore>();
    if (auto worn = store.outfitOfCopy.find(source->instanceId());
        worn != store.outfitOfCopy.end() && worn->second == &outfit)
        return source;
    auto& made = store.meshes[{&outfit, source->instanceId()}];
    if (made) return made.get();
    // The head's bone: its upper vertices take the headwear.
    int head = -1;
    for (size_t i = 0; i < skin.bones.size(); ++i)
        if (skin.bones[i] && skin.bones[i]->name() == "Head") head = int(i);
    float headTop = -1e9f;
    const auto& vertices = source->vertices();
    const auto& weights = source->boneWeights();
    const bool weighted = weights.size() == vertices.size();
    if (weighted)
        for (size_t i = 0; i < vertices.size(); ++i)
            if (weights[i].boneIndex0 == head) headTop = std::max(headTop, vertices[i].y);
    std::vector<Color> colors = source->colors();
    const Color shirt(outfit.shirt[0], outfit.shirt[1], outfit.shirt[2], 1);
    const Color trousers(outfit.trousers[0], outfit.trousers[1], outfit.trousers[2], 1);
    const Color wear(outfit.headwear[0], outfit.headwear[1], outfit.headwear[2], 1);
    for (size_t i = 0; i < colors.size(); ++i) {
        if (same(colors[i], kShirt))
            colors[i] = shirt;
        else if (same(colors[i], kTrousers))
            colors[i] = trousers;
        else if (outfit.wearsHeadwear && weighted && weights[i].boneIndex0 == head &&
                 vertices[i].y > headTop - 0.01f)
            colors[i] = wear;
    }
    engine::Mesh* copy = engine::Mesh::create(*source);
    copy->setName(source->name() + " (" + outfit.name + ")");
    copy->setColors(std::move(colors));
    made = copy;
    store.outfitOfCopy[copy->instanceId()] = &outfit;
    return copy;
}

}  // namespace

const Outfit* outfitFor(const char* characterName) {
    const std::string_view name = characterName ? characterName : "";
    for (const Outfit& o : kOutfits)
        if (name.find(o.name) != std::string_view::npos) return &o;
    return nullptr;
}

bool dressCharacter(engine::SceneObject& character, const Outfit& outfit) {
    engine::SkinnedMeshRenderer* skin = bodyOf(character);
    if (!skin || !skin->sharedMesh()) return false;
    skin->setSharedMesh(recoloured(*skin, outfit));
    return true;
}

void dressCharacterOutfits() {
    for (engine::SkinnedMeshRenderer* skin :
         engine::findObjectsOfType<engine::SkinnedMeshRenderer>(true)) {
        engine::Transform* parent = skin->transform().parent();
        if (!parent || skin->sceneObject().name() != "Body") continue;
        // The body hangs under the character's model ("Player Model" in every character made
        // from the player's template), so the character's name is the nearest one up the
        // hierarchy that names an outfit; anything under the player keeps his clothes.
        const Outfit* outfit = nullptr;
        bool player = false;
        for (engine::Transform* t = parent; t && !player; t = t->parent()) {
            player = t->sceneObject().compareTag("Player");
            if (!outfit) outfit = outfitFor(t->name().c_str());
        }
        if (outfit && !player) dressCharacter(parent->sceneObject(), *outfit);
    }
}

}  // namespace content
