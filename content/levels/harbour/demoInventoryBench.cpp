/*
 * Sets out a supply post, hands the player a few items and plays the inventory menu with key taps
 * and mouse clicks, writing what it reads back to the journal. Adding the driver only stores a
 * callback; the driver's first update inside the time window runs it, which places the post, gives
 * the items and installs the action script. After that update steps the script frame by frame,
 * while the pilot's steps bring the player to the spot the script waits for. Half a second before
 * the window ends, the driver destroys the post, removes the dropped rope and stops the script.
 */
#include "content/levels/harbour/demoInventoryBench.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/rigs/inventoryBench.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/shader.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObjectGiver.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The supply post, and where the player stands to play the menu.
const Vector3 kPost(-31, 0.6f, 26);
// Three things share this point: the pilot's walk, the script's standsAt check and the centre of
// the rope search in clearAway. Moving it moves all three together.
const Vector3 kStripWest(-5, 0, -2.5f);

using Action = AreaDriver::Action;

// Makes one child of a display object from a stock mesh. Position, rotation and scale are local to
// the parent, and the material is passed in so that several parts can share one.
void part(SceneObject& parent, const char* name, engine::PrimitiveType shape, Vector3 at,
          Vector3 scale, Vector3 euler, engine::Material* material) {
    SceneObject& o = SceneObject::createTemplate(name, &parent.transform());
    o.transform().setLocalPosition(at);
    o.transform().setLocalRotation(engine::Quaternion::euler(euler.x, euler.y, euler.z));
    o.transform().setLocalScale(scale);
    o.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(shape));
    o.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
}

// The shapes the object view shows for the bench's items, given to their catalog display
// objects once (they are bare placeholders until then).
void giveDisplayShapes(inventoryListManager& catalog) {
    using engine::PrimitiveType;
    // Returns the item's display object only while it has no children, and null when the record or
    // the object is missing. The children are the mark that an item is already dressed, so a
    // second call adds no second set of parts.
    auto shapeless = [&catalog](const char* name) -> SceneObject* {
        inventoryInfo* record = catalog.getInventoryInfoFromCategoryListByName(name);
        SceneObject* mesh = record ? record->inventoryGameObject.get() : nullptr;
        if (!mesh || !mesh->transform().children().empty()) return nullptr;
        return mesh;
    };
    engine::Material* casing =
        colourMaterial("Bench Flashlight Casing", Color(0.22f, 0.26f, 0.34f, 1));
    engine::Material* rim = colourMaterial("Bench Flashlight Rim", Color(0.7f, 0.7f, 0.72f, 1));
    engine::Material* lens = colourMaterial("Bench Flashlight Lens", Color(1, 0.92f, 0.45f, 1));
    engine::Material* dark =
        colourMaterial("Bench Flashlight Dark Lens", Color(0.15f, 0.15f, 0.16f, 1));
    // Both flashlights get the same four parts and differ only in the glass. The 90 degree turn
    // about z lays the cylinders along x, so the casing at -0.05, the head at 0.2 and the lens at
    // 0.25 form one row.
    for (const auto& [name, glass] :
         {std::pair{kLitFlashlight, lens}, std::pair{kFlashlight, dark}})
        if (SceneObject* mesh = shapeless(name)) {
            part(*mesh, "Casing", PrimitiveType::Cylinder, Vector3(-0.05f, 0, 0),
                 Vector3(0.11f, 0.2f, 0.11f), Vector3(0, 0, 90), casing);
            part(*mesh, "Head", PrimitiveType::Cylinder, Vector3(0.2f, 0, 0),
                 Vector3(0.17f, 0.05f, 0.17f), Vector3(0, 0, 90), rim);
            part(*mesh, "Lens", PrimitiveType::Cylinder, Vector3(0.25f, 0, 0),
                 Vector3(0.14f, 0.01f, 0.14f), Vector3(0, 0, 90), glass);
            part(*mesh, "Switch", PrimitiveType::Cube, Vector3(0, 0.06f, 0),
                 Vector3(0.05f, 0.03f, 0.03f), Vector3(), rim);
        }
    if (SceneObject* mesh = shapeless(kBattery))
        part(*mesh, "Cell", PrimitiveType::Cylinder, Vector3(), Vector3(0.09f, 0.12f, 0.09f),
             Vector3(0, 0, 90), colourMaterial("Bench Battery", Color(0.85f, 0.5f, 0.15f, 1)));
    if (SceneObject* mesh = shapeless(kRope))
        part(*mesh, "Coil", PrimitiveType::Cylinder, Vector3(), Vector3(0.3f, 0.06f, 0.3f),
             Vector3(70, 0, 0), colourMaterial("Bench Rope", Color(0.7f, 0.6f, 0.4f, 1)));
}

// Plays the menu with the inventory key and the mouse, and writes what happens into the journal.
class InventoryBenchDriver : public AreaDriver {
  public:
    InventoryBenchDriver() : AreaDriver("bench") {}

    // What clearAway has to destroy. An object that is already gone reads as null there and is
    // skipped.
    std::vector<engine::Ref<SceneObject>> setOut;
    // Called once, from the first update that passes the window check; it fills setOut and
    // actions.
    std::function<void(InventoryBenchDriver&)> setOutArea;

    void update() override {
        // A false result ends the frame here, so neither the set-out, the clearing nor the next
        // action happens in it.
        if (!letGoOfTaps()) return;
        // With a window of 785 to 808 the driver stays awake until 809. The extra second gives the
        // clearing below room when frames are long.
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() &&
            (now < kInventoryBenchStart || now >= kInventoryBenchEnd + 1))
            return;
        // started is never reset, so the area is set out once. The callback runs before
        // stepActions below, which therefore has the script to work on in this same frame.
        if (!started) {
            started = true;
            startActions(now);
            if (setOutArea) setOutArea(*this);
        }
        // Due from 808 - 0.5 = 807.5. Played by hand this is skipped, and the post stays.
        if (!AreaDriver::playedByHand() && !cleared && now >= kInventoryBenchEnd - 0.5f)
            clearAway();
        // Once cleared, the script is not stepped again, even if actions are left over.
        if (!cleared) stepActions(now);
    }

  private:
    bool started = false, cleared = false;

    // Rope is recognised by its object name and by lying within 4 m of the strip's west end, not
    // by who dropped it. Other rope pickups should be kept out of that circle, or they are removed
    // too.
    void clearAway() {
        cleared = true;
        for (const engine::Ref<SceneObject>& o : setOut)
            if (o) SceneObject::destroy(o.get());
        setOut.clear();
        int rope = 0;
        for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
            if (pickup->sceneObject().name().find(kRope) != std::string::npos &&
                Vector3::distance(pickup->transform().position(), kStripWest) < 4) {
                // Adds up coils, not objects: one pickup with an amount of 3 counts the same as
                // three pickups of 1.
                rope += pickup->amount;
                // Dropped from the inventory, they are kept by the saves until taken away.
                removeFromLevel(pickup->sceneObject());
            }
        note("the supply post and the " + std::to_string(rope) +
             " dropped coils of rope are taken away");
    }
};

// Builds the list of actions; nothing is played until the driver steps it. The helpers are
// captured by value because the actions outlive this function, while `d` is the driver that holds
// them. `inventory` is a plain pointer and has to stay valid as long as the script runs.
std::vector<Action> script(InventoryBenchDriver& d, inventoryManager* inventory) {
    // A negative amount is read as 0, so the checks and the journal lines can treat the result as
    // a plain count.
    auto held = [inventory](const char* name) {
        return std::max(0, inventory->getInventoryObjectAmountByName(name));
    };
    // Looked up when the click is made, not when the script is built: the working flashlight is
    // not among the items given at the start. Gives null when the item has no record or its record
    // has no icon.
    auto slot = [inventory](const char* name) -> SceneObject* {
        inventoryInfo* record = inventory->getPlayerInventoryInfoByName(name);
        inventoryMenuIconElement* widget = record ? record->menuIconElement.get() : nullptr;
        return widget ? &widget->sceneObject() : nullptr;
    };
    // Searches under the inventory panel at the time of the click, so the names used below must
    // match the button objects exactly.
    auto button = [inventory](const char* name) {
        return findNamed(inventory->inventoryPanel.get(), name);
    };
    // Carries the size of the rope stack from the action before the drop to the one after it. A
    // plain local would be gone by then; the shared pointer lets both closures see one value.
    auto ropesBefore = std::make_shared<int>(0);
    return {
        {0.2f,
         [&d, held] {
             // Waits until the whole delivery is there, one flashlight, one battery and three
             // coils, so the menu is not played with half of it.
             if (held(kFlashlight) < 1 || held(kBattery) < 1 || held(kRope) < 3) return false;
             d.note("carries the post's flashlight, battery and three coils of rope");
             return true;
         }},
        {0.2f, [&d] { return d.standsAt(kStripWest, 0.8f); }},
        {0.2f, [&d] { return d.tap(engine::KeyCode::I, "press the inventory key I"); }},
        {0.5f,
         [&d, inventory] {
             // Holds the script until the menu reports itself open; the clicks that follow need
             // it.
             if (!inventory->isInventoryMenuOpened()) return false;
             d.note("the inventory menu is open");
             return true;
         }},
        {0.2f, [&d, slot] { return d.click(slot(kFlashlight), "click the Flashlight"); }},
        {0.3f, [&d, button] { return d.click(button("Combine Button"), "click Combine"); }},
        {0.3f, [&d, slot] { return d.click(slot(kBattery), "click the Battery to combine with"); }},
        {0.3f,
         [&d, held] {
             // Reports the three counts without judging them and goes on in either case, so a
             // combination that did not work shows in the journal, not as a halt here.
             d.note(std::string("combined: ") + std::to_string(held(kLitFlashlight)) + " " +
                    kLitFlashlight + ", " + std::to_string(held(kFlashlight)) + " " + kFlashlight +
                    ", " + std::to_string(held(kBattery)) + " " + kBattery);
             return true;
         }},
        {0.2f,
         [&d, slot] { return d.click(slot(kLitFlashlight), "click the Working Flashlight"); }},
        {0.3f, [&d, button] { return d.click(button("Examine Button"), "click Examine"); }},
        // The fly-in takes a second; the object view is pictured once it has landed.
        {1.2f,
         [&d, inventory] {
             const engine::Camera* camera = inventory->inventoryCamera.get();
             // Four things must hold together: the menu is examining, an object is in front of the
             // camera, and the camera exists and is enabled. If one is missing the line says "no
             // object view" and the script still continues.
             const bool shown = inventory->playerIsExaminingInventoryObject() &&
                                inventory->objectInCamera && camera && camera->enabled();
             d.note(std::string(shown ? "the object view shows the " : "no object view for the ") +
                    kLitFlashlight + ", the examine panel reads \"" +
                    (inventory->examineObjectName ? inventory->examineObjectName->text
                                                  : std::string()) +
                    "\"");
             return true;
         }},
        {1.0f,
         [&d, inventory] {
             return d.click(findNamed(inventory->examineObjectPanel.get(), "Examine Close Button"),
                            "click Close on the examine panel");
         }},
        {0.3f,
         [&d, slot, inventory, ropesBefore] {
             // Read before Drop All is clicked, because the carried count afterwards no longer
             // tells how large the stack was. No record counts as 0.
             inventoryInfo* ropes = inventory->getPlayerInventoryInfoByName(kRope);
             *ropesBefore = ropes ? ropes->amount : 0;
             return d.click(slot(kRope), "click the Rope");
         }},
        {0.3f, [&d, button] { return d.click(button("Drop All Button"), "click Drop all"); }},
        {0.3f,
         [&d, held, ropesBefore] {
             int lying = 0;
             // Sums the amounts of active rope pickups within 3 m of where the player stands now,
             // unlike clearAway, which measures from the fixed spot on the strip.
             for (pickUpObject* pickup : engine::findObjectsOfType<pickUpObject>())
                 if (pickup->sceneObject().activeInHierarchy() &&
                     pickup->sceneObject().name().find(kRope) != std::string::npos &&
                     Vector3::distance(pickup->transform().position(), d.transform().position()) <
                         3)
                     lying += pickup->amount;
             d.note("the stack of " + std::to_string(*ropesBefore) +
                    " coils of rope is dropped: " + std::to_string(held(kRope)) + " carried, " +
                    std::to_string(lying) + " lying at the player's feet");
             return true;
         }},
        {0.2f, [&d] { return d.tap(engine::KeyCode::I, "press the inventory key I again"); }},
        {0.3f,
         [&d, inventory] {
             d.note(std::string("the inventory menu is ") +
                    (inventory->isInventoryMenuOpened() ? "still open" : "closed"));
             return true;
         }},
    };
}

}  // namespace

void buildInventoryBenchArea(std::vector<std::string>& journal) {
    journal.push_back("Inventory bench built: set out as its window opens");
}

// Adds nothing when the player has no components manager. The journal is kept by address, so the
// vector must outlive the driver; the player is captured by reference, which holds because the
// driver is a component on it.
void addInventoryBenchDriver(SceneObject& player, std::vector<std::string>& journal) {
    if (!player.getComponent<playerComponentsManager>()) return;
    auto& driver = player.addComponent<InventoryBenchDriver>();
    driver.journal = &journal;
    driver.setOutArea = [&player](InventoryBenchDriver& d) {
        inventoryListManager& catalog = levelItemCatalog();
        giveDisplayShapes(catalog);
        SceneObject& post = box("Supply Post", kPost, Vector3(1.2f, 1.2f, 0.8f));
        d.setOut.push_back(&post);
        inventoryManager* inventory =
            player.getComponent<playerComponentsManager>()->getInventoryManager();
        // The post is already registered for clearing at this point, so it still goes away at the
        // end of the window. No script is installed, and there is nothing to play.
        if (!inventory) {
            d.note("no inventory on the player: the supply post stands unused");
            return;
        }
        for (const auto& [name, amount] :
             {std::pair{kFlashlight, 1}, std::pair{kBattery, 1}, std::pair{kRope, 3}})
            inventoryObjectGiver::giveInventoryObjectToCharacter(&player, name, amount, nullptr, 0,
                                                                 0, engine::ForceMode::Impulse, 0,
                                                                 false, false, false);
        d.note("the supply post sends a flashlight, a battery and three coils of rope");
        // Comes before the script is installed, so what it adds to the menu is in place by the
        // first click.
        addInventoryMenuButtons(*inventory);
        d.actions = script(d, inventory);
    };
}

// The second step is stamped a tenth of a second later, 785.1 after 785, which keeps the two in
// order. It has no movement, so the player stays put while the menu is played.
std::vector<DemoPilot::Step> inventoryBenchSteps() {
    const float t = kInventoryBenchStart;
    return {
        DemoPilot::walkToStep(t, "walk to the strip's west end", kStripWest, false, 0.4f),
        DemoPilot::Step{t + 0.1f, "stand on the strip", 0, 0, false, false},
    };
}

}  // namespace content
