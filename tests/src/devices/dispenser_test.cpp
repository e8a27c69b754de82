// The dispenser: each use hands out one copy at the outlet and closes once it has been taken;
// with a limit the units count down on the text and the machine retires after the last; a use
// while a copy waits, or once empty, hands out nothing.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "src/devices/objectDistributorSystem.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class machineEvents : public engine::Behaviour {
  public:
    std::vector<std::string>* calls = nullptr;
    void opened() { calls->push_back("open"); }
    void closed() { calls->push_back("close"); }
    void empty() { calls->push_back("empty"); }
    void made(SceneObject* copy) { calls->push_back("made " + (copy ? copy->name() : "none")); }
};

class Dispensers : public DevicesScene {
  protected:
    objectDistributorSystem* machine = nullptr;
    engine::Text* units = nullptr;
    Collider* trigger = nullptr;

    void build() {
        SceneObject& medkit = object("Medkit");
        medkit.addComponent<engine::BoxCollider>(Vector3(0.3f, 0.3f, 0.3f));
        medkit.setActive(false);
        SceneObject& o = device("Dispenser", Vector3(0, 0, 30));
        trigger = o.getComponent<Collider>();
        Transform& outlet = object("Outlet").transform();
        outlet.setPosition(Vector3(0, 0.5f, 30));
        units = &object("Units").addComponent<engine::Text>();
        auto& events = o.addComponent<machineEvents>();
        events.calls = &calls;
        o.setActive(false);
        machine = &o.addComponent<objectDistributorSystem>();
        machine->objectToSpawn = &medkit;
        machine->positionToSpawn = &outlet;
        machine->useSpawnLimit = true;
        machine->spawnLimit = 3;
        machine->useUnitsText = true;
        machine->unitsText = units;
        machine->mainCollider = trigger;
        machine->electronicDeviceManager = &o.addComponent<electronicDevice>();
        machine->useEventOnObjectInstatiated = true;
        machine->eventOnOpenDistributor.addPersistentListener(events, &machineEvents::opened);
        machine->eventOnCloseDistributor.addPersistentListener(events, &machineEvents::closed);
        machine->eventOnEmptyUnits.addPersistentListener(events, &machineEvents::empty);
        machine->evenOnObjectInstantiated.addPersistentListener(events, &machineEvents::made);
        o.setActive(true);
        step();
    }
    // The waiting copy carried out of the machine's trigger.
    void takeCopy() {
        SceneObject* copy = machine->currentObjectSpawned.get();
        ASSERT_NE(copy, nullptr);
        machine->onTriggerExit(*copy->getComponent<Collider>());
        step();
    }
};

TEST_F(Dispensers, UnitsCountDownOnTheTextAndTheMachineRetiresAfterTheLast) {
    build();
    EXPECT_EQ(units->text, "3");
    for (const char* left : {"2", "1", "0"}) {
        SCOPED_TRACE(left);
        machine->spawnObject();
        EXPECT_EQ(units->text, left);
        EXPECT_FALSE(trigger->enabled());
        SceneObject* copy = machine->currentObjectSpawned.get();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_NEAR(Vector3::distance(copy->transform().position(), Vector3(0, 0.5f, 30)), 0,
                    1e-4f);
        step(2);
        // A use while the copy waits hands out nothing.
        machine->spawnObject();
        EXPECT_EQ(units->text, left);
        takeCopy();
    }
    EXPECT_FALSE(trigger->enabled());  // retired
    machine->spawnObject();
    EXPECT_EQ(units->text, "0");
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "made Medkit (Clone)", "close", "open",
                                               "made Medkit (Clone)", "close", "open",
                                               "made Medkit (Clone)", "close", "empty"}));
}

TEST_F(Dispensers, WithoutALimitTheMachineOpensAgainAfterEachCopyIsTaken) {
    build();
    machine->useSpawnLimit = false;
    for (int i = 0; i < 4; ++i) {
        machine->spawnObject();
        step(2);
        takeCopy();
        EXPECT_TRUE(trigger->enabled());
    }
    // Something else leaving the trigger does not count as the copy.
    machine->spawnObject();
    machine->onTriggerExit(*player->getComponent<Collider>());
    EXPECT_TRUE(machine->objectSpawned);
}

}  // namespace
