/*
 * A behaviour added to the vehicle's root copies, every frame, the opposite of the rider system's
 * driven state into the persistent element's save switch, so the switch follows getting on and off
 * without the rider system knowing about saves.
 */
#include "content/vehicles/vehicleKeptWhereParked.h"

#include "content/scenes/levelElements.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {
namespace {

// Switches the vehicle's element out of the saves while it is driven.
class VehicleKeptWhileParked : public engine::Behaviour {
  public:
    engine::Ref<elementOnScene> element;
    engine::Ref<IKDrivingSystem> rider;

    void update() override {
        // Both links are looked up anew each frame; when either gives null, the switch keeps its
        // last value.
        if (elementOnScene* e = element.get())
            if (IKDrivingSystem* r = rider.get())
                e->saveElementEnabled = !r->isVehicleBeingDriven();
    }
};

}  // namespace

elementOnScene& keepVehicleWhereParked(engine::SceneObject& root, IKDrivingSystem& rider,
                                       const std::string& name) {
    elementOnScene& element = makeLooseObjectPersistent(root, name);
    auto& kept = root.addComponent<VehicleKeptWhileParked>();
    kept.element = &element;
    kept.rider = &rider;
    return element;
}

}  // namespace content
