// What the woodcraft skills change in the flashlights the player carries: "Lantern Light" gives
// every flashlight's beam extra reach, "Night Eyes" a high beam of twice its brightness. The
// skills' callback lists set these values on buying and on the skills' set-up after a level
// door or a load, and the flashlights take them as they come into the player's hands.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class flashlight;
namespace engine {
class Light;
}

namespace content {

class PlayerLampSkills : public engine::Behaviour {
  public:
    // Metres added to each flashlight's reach.
    float extraReach = 0;
    // The flashlights shine at twice their brightness.
    bool highBeam = false;
    // How often the player's hands are looked over for a flashlight new to them, in seconds.
    float lookInterval = 0.5f;

    void addExtraReach(float metres);
    void setExtraReach(float metres);
    void setHighBeam(bool state);

    void lateUpdate() override;

  private:
    // A flashlight met, with its beam's own reach and brightness.
    struct Lamp {
        engine::Ref<flashlight> torch;
        engine::Ref<engine::Light> beam;
        float reach = 0;
        float brightness = 0;
    };
    std::vector<Lamp> lamps;
    float nextLook = 0;

    void findLamps();
    void apply(Lamp& lamp) const;
};

}  // namespace content
