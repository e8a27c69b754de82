// Device facts with overrides, reachability, and the NPC package's combat and health.
#include <gtest/gtest.h>

#include "engine/platform/network.h"
#include "engine/platform/npcCombat.h"
#include "engine/platform/npcHealth.h"
#include "engine/platform/systemInfo.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Overrides of device facts and reachability are static, so each test must end by clearing them.
class DeviceTest : public testing_support::SceneFixture {
  protected:
    void TearDown() override {
        SystemInfo::resetOverrides();
        Network::resetOverride();
    }
};

TEST_F(DeviceTest, MachineDefaultsAndALowEndPhone) {
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Headless");
    // Read before any override, so that the reset below can be compared with the real value.
    const int machineMemory = SystemInfo::systemMemorySize();

    SystemInfo::setSystemMemorySize(3072);
    SystemInfo::setProcessorCount(4);
    SystemInfo::setDeviceModel("Budget Phone 3");
    SystemInfo::setOperatingSystem("Android OS 10 / API-29");
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3072);
    // The factor is exactly 1/1024, so 3072 becomes 3.
    EXPECT_FLOAT_EQ(SystemInfo::systemMemorySize() * 0.0009765625f, 3.0f);
    EXPECT_EQ(SystemInfo::processorCount(), 4);
    EXPECT_EQ(SystemInfo::deviceModel(), "Budget Phone 3");
    SystemInfo::setProcessorCount(0);  // nonsense is bounded
    EXPECT_EQ(SystemInfo::processorCount(), 1);
    SystemInfo::resetOverrides();
    EXPECT_EQ(SystemInfo::systemMemorySize(), machineMemory);
}

// A carrier connection counts as reachable just as a local network would.
TEST_F(DeviceTest, ReachabilityCanBeSet) {
    Network::setInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(Network::isReachable());
    Network::setInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Network::isReachable());
    EXPECT_EQ(Network::name(Network::internetReachability()), "ReachableViaCarrierDataNetwork");
}

// Starting with a target sends the agent to its position, (4, 2) on the ground. A fight without a
// target sets no destination but still announces its end.
TEST_F(DeviceTest, NpcCombatMovesTheAgentAndAnnouncesItsEndOnce) {
    NpcCombat& combat = objectWith<NpcCombat>("Raider");
    SceneObject& player = object("Player");
    player.transform().setPosition({4, 0, 2});
    std::vector<std::string> seen;
    combat.onDestinationChanged.addListener([&](Vector3 d) {
        seen.push_back("go " + std::to_string(static_cast<int>(d.x)) + "," +
                       std::to_string(static_cast<int>(d.z)));
    });
    const ListenerToken end = combat.onCombatEnded.addListener([&] { seen.push_back("ended"); });
    combat.chase({1, 0, 1});  // not fighting: ignored
    combat.beginCombat(&player.transform());
    combat.chase({6, 0, 6});
    combat.endCombat();
    // The fight is already over, so this second call adds no line.
    combat.endCombat();
    combat.beginCombat(nullptr);
    combat.sceneObject().setActive(false);  // deactivation ends the fight
    // From here the end is no longer heard, so the last fight leaves no third "ended". Listeners
    // without a removed token stay connected across deactivation.
    combat.onCombatEnded.removeListener(end);
    combat.sceneObject().setActive(true);
    combat.beginCombat(nullptr);
    combat.endCombat();
    EXPECT_EQ(seen, (std::vector<std::string>{"go 4,2", "go 6,6", "ended", "ended"}));
}

// Health goes 100, 70, 0. The blow of 500 stops at zero instead of going negative, and the further
// 10 does not announce death again.
TEST_F(DeviceTest, NpcHealthClampsAndDiesOnce) {
    NpcHealth& health = objectWith<NpcHealth>("Raider");
    int deaths = 0;
    health.onDeath.addListener([&] { ++deaths; });
    // Negative damage is ignored; it must not heal or push health above its start.
    health.damage(-5, nullptr);
    EXPECT_EQ(health.health, 100);
    health.damage(30, nullptr, {0, 5, 0}, true);
    EXPECT_EQ(health.health, 70);
    EXPECT_TRUE(health.lastCritical);
    health.damage(500, nullptr);
    health.damage(10, nullptr);
    EXPECT_EQ(health.health, 0);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
