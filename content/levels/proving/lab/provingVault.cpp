/*
 * Builds a small walled room whose front wall and bars are toggled by one switch, then queues the
 * walk that shows them blocking, opening and blocking again. The build leaves references to the
 * structure, wall and bars in one static VaultParts, and the station reads the wall from there, so
 * the build has to come first for the notes to mean anything. The station notes the starting state
 * at once and queues the rest as steps. A queued note composes its text when its step runs, so it
 * tells the wall as it is at that moment.
 */
#include "content/levels/proving/lab/provingVault.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/items/demoPickups.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/props/openStructure.h"
#include "src/items/vendors/currencySystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The build gives the device this name and the pilot's steps use the device by it, so both sides
// take it from here.
constexpr const char* kSwitchName = "Vault Switch";
// The strongroom: walls x 18..23, z 36..40, its front wall on z 36.
constexpr float kFrontZ = 36;
// This stand and the one inside share x 20.5, so the way between them runs straight through the
// front wall: from 1.2 south of its plane to 2.2 north of it.
const Vector3 kFront(20.5f, 0, 34.8f);
const Vector3 kInside(20.5f, 0, 38.2f);
const Vector3 kSwitchStand(17.2f, 0, 34.8f);
const Vector3 kWay(11, 0, 34.8f);
const Vector3 kStrip(11, 0, -2.5f);

struct VaultParts {
    engine::Ref<openStructure> structure;
    engine::Ref<SceneObject> wall, bars;
};
// A function static, made on the first call and shared by the build and the station.
VaultParts& vaultParts() {
    static VaultParts parts;
    return parts;
}

class VaultStation : public ProvingStation {
  public:
    VaultStation() : ProvingStation("strongroom", kVaultStart, kVaultEnd) {}

  private:
    // Adds a half before the cast cuts off the fraction, so a balance of 24.9996 reads as 25. A
    // missing registry or wallet gives -1, which can't be mistaken for an empty purse.
    int money() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        currencySystem* wallet = registry ? registry->getCurrencySystem() : nullptr;
        return wallet ? static_cast<int>(wallet->getCurrentMoneyAmount() + 0.5f) : -1;
    }
    // Puts the wall's two independent signs into words: whether its collider is enabled and how
    // opaque its material is. A missing wall or collider reads as "lets through", and a missing
    // material as alpha -1.0.
    static std::string wallState() {
        SceneObject* wall = vaultParts().wall.get();
        auto* body = wall ? wall->getComponent<engine::Collider>() : nullptr;
        auto* look = wall ? wall->getComponent<engine::MeshRenderer>() : nullptr;
        const engine::Material* m = look ? look->material() : nullptr;
        char text[80];
        // An alpha slightly below zero is raised to 0, so -0.02 prints as 0.0 and not as -0.0, and
        // only a missing material gives a negative number.
        std::snprintf(text, sizeof text, "the front wall %s, its alpha %.1f",
                      body && body->enabled() ? "blocks" : "lets through",
                      static_cast<double>(m ? std::max(0.0f, m->color().a) : -1));
        return text;
    }
    // The step keeps the bare pointer, not a copy of the text, so pass a string literal or
    // something else that outlives the queue.
    void report(const char* after, float wait = 0.5f) {
        actions.push_back({wait, [this, after] {
                               note(std::string(after) + ": " + wallState());
                               return true;
                           }});
    }
    void useSwitch(const char* what) {
        walk(kSwitchStand, "walk to the vault's switch");
        actions.push_back({0.2f, [this] { return use(kSwitchName); }});
        // Asks for 3 in place of the default 0.5, to let the fade move on before the wall is
        // described.
        report(what, 3.0f);
    }
    void begin() override {
        note("the vault is shut: " + wallState());
        walk(kStrip, "walk along the strip");
        walk(Vector3(kStrip.x, 0, 18), "walk north between the recharger and the lift");
        walk(kWay, "walk north past the fuse box");
        walk(kFront, "walk to the vault's front wall");
        // Pushed against the shut vault, the player goes no further than its wall.
        actions.push_back({0, [this] { return walkTo(kInside, "walk into the shut vault"); }});
        // Held by the wall, the player's z stays below 36; had he got through, he would be heading
        // for 38.2. The step returns true either way, so a failure shows in the journal and
        // doesn't stop the walk.
        actions.push_back({3.0f, [this] {
                               const float z = transform().position().z;
                               note(std::string("against the shut vault the player ") +
                                    (z < kFrontZ ? "stays outside" : "is inside") + "; " +
                                    wallState());
                               return true;
                           }});
        // Brings him back to z 34.8, the line the switch stand is on, so the next leg runs west
        // along the front and not against the bars.
        walk(kFront, "step back from the wall");
        walk(kSwitchStand, "walk to the vault's switch");
        actions.push_back({0.2f, [this] { return use(kSwitchName); }});
        // Written out here and not through useSwitch, because this step also frames the key moment
        // before its note.
        actions.push_back({3.0f, [this] {
                               frameKeyMoment(Vector3(17, 2.5f, 32), Vector3(20.5f, 1, 37.5f));
                               note("the switch used: " + wallState());
                               return true;
                           }});
        walk(kFront, "walk to the open vault");
        walk(kInside, "walk into the vault");
        // The pouch lies 0.4 beyond this stand, and the wait leaves time for it to be picked up
        // before the coins are counted.
        actions.push_back({0.8f, [this] {
                               note("inside the vault the player has " + std::to_string(money()) +
                                    " coins");
                               return true;
                           }});
        // He has to be out before the switch is used again, or the wall would close with him
        // inside.
        walk(kFront, "walk out of the vault");
        useSwitch("the switch used again");
        walk(kWay, "walk back west");
        walk(Vector3(kStrip.x, 0, 18), "walk back south");
        walkBackToStrip(kStrip);
    }
};

// A wall panel the structure fades: white, as it comes back after a fade-in.
SceneObject& panel(const char* name, Vector3 centre, Vector3 size) {
    return provingBlock(name, centre, size, Color(1, 1, 1, 1));
}

}  // namespace

void buildVaultStation(std::vector<std::string>& journal) {
    const Color stone(0.45f, 0.45f, 0.5f, 1);
    provingBlock("Vault Back Wall", Vector3(20.5f, 1.25f, 40), Vector3(5, 2.5f, 0.3f), stone);
    provingBlock("Vault West Wall", Vector3(18, 1.25f, 38), Vector3(0.3f, 2.5f, 4), stone);
    provingBlock("Vault East Wall", Vector3(23, 1.25f, 38), Vector3(0.3f, 2.5f, 4), stone);
    // The side walls' inner faces are at x 18.15 and 22.85, so a panel 4.7 wide centred on 20.5
    // fills the opening exactly. Move a side wall and this width has to follow.
    SceneObject& wall =
        panel("Vault Front Wall", Vector3(20.5f, 1.25f, kFrontZ), Vector3(4.7f, 2.5f, 0.3f));
    // The bars span z 35.65 to 35.75 and the wall's south face is at 35.85, which leaves 0.1
    // between them, so the two never share a face.
    SceneObject& bars =
        panel("Vault Bars", Vector3(20.5f, 1.25f, kFrontZ - 0.3f), Vector3(4.7f, 2.5f, 0.1f));
    // Taken, the pouch stays taken after a load.
    makePickupPersistent(placeCoinPouch(kInside.x, 0.3f, kInside.z + 0.4f, 25));

    SceneObject& holder = SceneObject::create("Vault");
    holder.transform().setPosition(Vector3(20.5f, 0, 38));
    auto& structure = holder.addComponent<openStructure>();
    structure.objectsToFade = {&wall, &bars};
    structure.transparent = engine::Shader::find("Unlit/Transparent");
    structure.normalShader = engine::Shader::find("Standard");

    electronicDevice& button = provingDevice(kSwitchName, Vector3(17.2f, 1, 35.6f),
                                             Vector3(1.2f, 2, 1.4f), "Open or shut the vault");
    // Opening and shutting go through the same call, so what a use does depends on the state the
    // structure is in.
    button.functionToUseDevice.addPersistentListener(structure,
                                                     &openStructure::changeStructureState);
    provingBlock("Vault Switch Post", Vector3(17.2f, 0.6f, 36.3f), Vector3(0.3f, 1.2f, 0.3f),
                 Color(0.6f, 0.5f, 0.2f, 1));
    vaultParts() = {&structure, &wall, &bars};
    // A save keeps the vault open or shut: loaded open, its wall and bars fade out again.
    engine::Ref<openStructure> vault(&structure);
    // A negative option counts as open and a positive one as shut. The lambdas hold their own
    // reference and test it, as the vault may be gone when they run.
    makeLevelObjectPersistent(holder, "vault",
                              {yesNoStat(
                                  "Open", [vault] { return vault && vault->option < 0; },
                                  [vault](bool open) {
                                      // The call is a toggle, so it is made only when the save
                                      // says open and the vault is still shut: option 1 gets one
                                      // call, while option -1 gets none and stays open.
                                      if (vault && open && vault->option > 0)
                                          vault->changeStructureState();
                                  })});
    journal.push_back("proving: the vault stands at x 20, z 38, its switch at x 17");
}

// The station writes through a pointer to the player's journal, so that journal has to outlive the
// component.
void playVaultStation(LevelPlayer& player) {
    player.object.addComponent<VaultStation>().journal = &player.journal;
}

}  // namespace content
