#include <gtest/gtest.h>

#include "src/ai/factionSystem.h"
#include "tests/support/sceneFixture.h"

class ManagerRegistration : public testing_support::SceneFixture {};

TEST_F(ManagerRegistration, firstCreatedStaysRegistered) {
    auto& first = objectWith<factionSystem>("Faction A");
    objectWith<factionSystem>("Faction B");
    EXPECT_EQ(factionSystem::Instance(), &first);
}
