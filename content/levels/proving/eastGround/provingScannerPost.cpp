/*
 * Sets up a post that switches the player's camera between two layer masks, and a pilot who looks
 * through it and back. The marks lie on a layer that only the scanner's mask includes, so
 * switching masks shows or hides them without touching the marks themselves. The build makes the
 * marks, the device and the scanner, and keeps a reference to the scanner. The play function then
 * hands the scanner the player's camera, so it has to run after the build.
 */
#include "content/levels/proving/eastGround/provingScannerPost.h"

#include <string>

#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/powers/scanner/simpleScannerSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kPost(130, 0, 0);
const Vector3 kStand(130, 0, 1.2f);
// The marks step 1.5 east and 2.5 north each time, leading toward the cache. At height 0.03 and
// 0.02 thick, their undersides stay 0.02 above height 0, clear of a ground surface there.
const Vector3 kMarks[] = {Vector3(131.5f, 0.03f, 3), Vector3(133, 0.03f, 5.5f),
                          Vector3(134.5f, 0.03f, 8)};
const Vector3 kCache(135.5f, 0.3f, 9.5f);

struct ScannerParts {
    engine::Ref<simpleScannerSystem> scanner;
};
ScannerParts& scannerParts() {
    static ScannerParts parts;
    return parts;
}

// Goes from the player through his component registry and camera rig to the lens, and gives null
// if a link is missing.
engine::Camera* playerLens(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    return camera ? camera->getMainCamera() : nullptr;
}

class ScannerPostStation : public ProvingStation {
  public:
    ScannerPostStation() : ProvingStation("scanner post", kScannerPostStart, kScannerPostEnd) {}

  private:
    // Reports two separate facts: the scanner's own flag, and whether the lens really draws the
    // marks' layer. A line such as "the scanner's view, no marks shown" would mean the flag
    // changed but the mask did not.
    std::string view() {
        engine::Camera* lens = playerLens(sceneObject());
        if (!lens) return "no view";
        const bool marks = (lens->cullingMask & (1 << kScannerOnlyLayer)) != 0;
        const simpleScannerSystem* s = scannerParts().scanner.get();
        return std::string(s && s->cameraActive ? "the scanner's view" : "the regular view") +
               (marks ? ", the trail of marks shown" : ", no marks shown");
    }
    // The post is used twice with the same call, as its event toggles. The view is noted before,
    // between and after, so that the three lines can be compared.
    void begin() override {
        walkWay(EastWay::there());
        walk(kStand, "walk to the scanner post");
        actions.push_back({0.3f, [this] {
                               note("at the post: " + view());
                               return true;
                           }});
        actions.push_back({0, [this] { return use("Scanner Post"); }});
        actions.push_back({1, [this] {
                               note("looking through the scanner: " + view());
                               return true;
                           }});
        actions.push_back({1.5f, [this] { return use("Scanner Post"); }});
        actions.push_back({1, [this] {
                               note("the scanner put away: " + view());
                               return true;
                           }});
        walkBackToStrip(EastWay::home());
    }
};

}  // namespace

void buildScannerPostStation(std::vector<std::string>& journal) {
    scannerParts() = {};
    provingEastGround();
    provingBlock("Scanner Post Stand", kPost + Vector3(0, 0.6f, -0.3f), Vector3(0.3f, 1.2f, 0.3f),
                 Color(0.3f, 0.45f, 0.5f, 1));
    provingBlock("Scanner Cache", kCache, Vector3(0.6f, 0.6f, 0.6f), Color(0.5f, 0.45f, 0.3f, 1));
    // The marks: looks without colliders on the layer only the scanner's view shows.
    int n = 0;
    for (const Vector3& at : kMarks) {
        SceneObject& mark = SceneObject::create("Scanner Mark " + std::to_string(++n));
        // Without this layer the regular view would show the marks too.
        mark.setLayer(kScannerOnlyLayer);
        mark.transform().setPosition(at);
        giveBoxLook(mark, Vector3(0.5f, 0.02f, 0.5f));
        giveColourLook(mark, Color(0.2f, 1, 0.6f, 1), "Scanner Mark");
    }
    // Set 0.3 south of where the pilot stops, with a depth of 1.4, so the zone spans z 0.2 to 1.6
    // and he stands inside it at 1.2.
    electronicDevice& post = provingDevice("Scanner Post", kStand + Vector3(0, 1, -0.3f),
                                           Vector3(1.4f, 2, 1.4f), "Scan");
    hidePromptWhileUsed(post);
    auto& scanner = post.sceneObject().addComponent<simpleScannerSystem>();
    // Every layer but the scanner's, and with it.
    scanner.regularLayerMask = engine::LayerMask(~(1 << kScannerOnlyLayer));
    // All bits set, so the scanner's view loses nothing of the regular one and adds the marks.
    scanner.scannerLayerMask = engine::LayerMask(-1);
    // The listener gets no on or off value: the scanner holds the state, and one more use flips
    // it.
    post.functionToUseDevice.addPersistentListener(scanner,
                                                   &simpleScannerSystem::toggleCameraEnabledState);
    scannerParts().scanner = &scanner;
    journal.push_back("proving: the scanner post stands on the west lane, x 130");
}

void playScannerPostStation(LevelPlayer& player) {
    // The player's view leaves out the scanner's layer until he looks through the scanner.
    if (engine::Camera* lens = playerLens(player.object)) {
        // Clears one bit and leaves the rest of the player's mask as it was. The scanner's mask is
        // applied only on use, so without this the marks could show from the start.
        lens->cullingMask &= ~(1 << kScannerOnlyLayer);
        if (simpleScannerSystem* scanner = scannerParts().scanner.get()) scanner->mainCamera = lens;
    }
    player.object.addComponent<ScannerPostStation>().journal = &player.journal;
}

}  // namespace content
