// What the proving ground's weapon stations share: a fire weapon of the station added to the
// player's weapons, and the hands that take it up (the next-weapon key until it is selected,
// the draw key, the look onto the target, the aim button), hold and let go of the fire button
// and put the weapon away again, all through the scripted input.
#pragma once

#include <string>

#include "content/levels/proving/provingKit.h"
#include "engine/math/vector3.h"

class IKWeaponSystem;
class playerWeaponsManager;

namespace engine {
class SceneObject;
}

namespace content {

struct fireWeaponTable;

// Adds the weapon of `table` to the player's weapons, owned; null when he has no weapons.
IKWeaponSystem* addStationWeapon(engine::SceneObject& player, const fireWeaponTable& table);

// The ground's stations have more weapons than the number keys, and the next-weapon key takes
// only the last weapon of a key: a station's weapon is made the one on its key while the
// station plays, the others of that key set aside until their own station takes them back.
// Returns the names of the weapons it set aside.
std::string handOverOnItsKey(playerWeaponsManager& weapons, const std::string& weapon);

class WeaponHandsStation : public ProvingStation {
  public:
    using ProvingStation::ProvingStation;

  protected:
    // Steers the look onto the point set by lookAt; stations that watch more call this first.
    void watch() override;

    // Actions: make `weapon` the one on its key and press the next-weapon key until it is the
    // selected weapon.
    void select(const std::string& weapon);
    // Actions: select `weapon`, draw it, look at `point` and aim.
    void takeUp(const std::string& weapon, engine::Vector3 point);
    // Actions: stop aiming, let go of the look, holster, wait until the weapon is put away.
    void putAway();
    // The fire button (the left mouse button) pressed and held, and let go.
    bool holdFire(const std::string& what);
    bool releaseFire(const std::string& what);
    void lookAt(engine::Vector3 point);
    // Lets go of the look input.
    void stopLooking();
    // Whether the view rests on the point set by lookAt.
    bool onTarget() const { return onTarget_; }
    playerWeaponsManager* weapons() const;

  private:
    bool looking_ = false, onTarget_ = false;
    engine::Vector3 lookPoint_;
    float nextPress_ = 0;
};

}  // namespace content
