#include "content/levels/proving/tower/provingStairs.h"

#include <algorithm>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/stairAdherenceSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr int kSteps = 5;
constexpr float kRise = 0.3f, kTread = 0.5f;
constexpr float kStairsX = 16, kFirstStepZ = -37;
constexpr float kLandingDepth = 2;
const Vector3 kFoot(kStairsX, 0, kFirstStepZ + 1.5f);
const Vector3 kLanding(kStairsX, 0, kFirstStepZ - kTread * (kSteps - 1) - kLandingDepth * 0.5f);
constexpr float kEastRoute = 9.8f, kStairsRoute = 17.8f;

class StairsStation : public ProvingStation {
  public:
    StairsStation() : ProvingStation("stairs", kStairsStart, kStairsEnd) {}

  private:
    float since = 0;
    float highest = 0;

    float height() const { return sceneObject().transform().position().y; }
    bool stepLimitsTaken() const {
        auto* motor = sceneObject().getComponent<playerController>();
        return motor && motor->stairAdherenceSystemDetected;
    }
    void begin() override {
        walk(Vector3(kEastRoute, 0, -4.5f), "walk east along the strip");
        walk(Vector3(kEastRoute, 0, -23), "walk south");
        walk(Vector3(kStairsRoute, 0, -23), "walk east past the balance beam");
        walk(Vector3(kStairsRoute, 0, kFoot.z), "walk south to the stairs");
        walk(kFoot, "walk to the foot of the stairs");
        actions.push_back({0.2f, [this] {
                               note("at the foot of the stairs, " + std::to_string(kSteps) +
                                    " steps" + format(" of %.2f m each", kRise));
                               walkTo(kLanding, "walk up the stairs");
                               since = levelTime();
                               highest = 0;
                               return true;
                           }});
        // Up to the landing, or as far as the steps let him.
        actions.push_back(
            {0, [this] {
                 highest = std::max(highest, height());
                 if (standsAt(kLanding, 0.5f) && height() > 1.4f) {
                     note(format("on the landing at %.2f m", height()) +
                          (stepLimitsTaken() ? ", the steps' own limits in force"
                                             : ", on the player's own limits"));
                     return true;
                 }
                 if (levelTime() < since + 12) return false;
                 note(format("stopped below the landing, no higher than %.2f m", highest));
                 return true;
             }});
        walk(kFoot, "walk back down the stairs");
        actions.push_back({0.2f, [this] {
                               note(format("down at the foot at %.2f m", height()));
                               return true;
                           }});
        walk(Vector3(kStairsRoute, 0, kFoot.z), "walk east");
        walk(Vector3(kStairsRoute, 0, -23), "walk north");
        walk(Vector3(kEastRoute, 0, -23), "walk west past the balance beam");
        walk(Vector3(kEastRoute, 0, -4.5f), "walk north to the strip");
        walkBackToStrip(Vector3(10, 0, -2.5f));
    }
};

}  // namespace

void buildStairsStation(std::vector<std::string>& journal) {
    // Each step a solid block from the ground to its tread; the last one is the landing.
    for (int i = 0; i < kSteps; ++i) {
        const float top = kRise * static_cast<float>(i + 1);
        const float depth = i == kSteps - 1 ? kLandingDepth : kTread;
        const float nearZ = kFirstStepZ - kTread * static_cast<float>(i);
        const std::string name = "Stair Step " + std::to_string(i + 1);
        SceneObject& step =
            provingBlock(name.c_str(), Vector3(kStairsX, top * 0.5f, nearZ - depth * 0.5f),
                         Vector3(2, top, depth),
                         i % 2 ? Color(0.55f, 0.55f, 0.5f, 1) : Color(0.65f, 0.65f, 0.6f, 1));
        // The steps are steeper than a player's own limit: they tell his motor their own.
        auto& stairs = step.addComponent<stairAdherenceSystem>();
        stairs.stairsMaxValue = 0.4f;
    }
    journal.push_back("proving: a flight of five steep steps runs south at x 16");
}

void playStairsStation(LevelPlayer& player) {
    // The player's motor looks for the stairs' own limits ahead of him.
    if (auto* motor = player.object.getComponent<playerController>())
        motor->checkForStairAdherenceSystem = true;
    player.object.addComponent<StairsStation>().journal = &player.journal;
}

}  // namespace content
