#include "content/levels/proving/provingLevel.h"

#include "content/levels/proving/provingCloset.h"
#include "content/levels/proving/provingMachines.h"
#include "content/levels/proving/provingSurvival.h"
#include "content/player/playerSetup.h"
#include "content/scenes/levelBuilder.h"

namespace content {
namespace {

using engine::Vector3;

// The stations of the ground, one line each: name, window of the level's clock, build, play.
// The level is a place of its own: it travels nowhere at its end.
const LevelPlan& provingPlan() {
    static const LevelPlan plan{
        kProvingLevel,
        6,
        Vector3(2, 0.02f, -2.5f),
        {
            {"token machine", kTokenMachineStart, kTokenMachineEnd, buildTokenMachineStation,
             playTokenMachineStation},
            {"recharger", kRechargerStart, kRechargerEnd, buildRechargerStation,
             playRechargerStation},
            {"closet", kClosetStart, kClosetEnd, buildClosetStation, playClosetStation},
            {"survival", kSurvivalStationStart, kSurvivalStationEnd, buildSurvivalStation,
             playSurvivalStation},
        },
    };
    return plan;
}

}  // namespace

void buildProvingLevel(std::vector<std::string>& journal) {
    buildLevel(provingPlan(), playerSetup(), journal);
}

}  // namespace content
