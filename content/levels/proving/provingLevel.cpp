/*
 * Defines one level as a constant table and hands that table to the shared level builder. Each row
 * of the table ties a station's name to the start and end of its window and to two functions taken
 * from the station's own header, one that builds it and one that plays it. The public entry point
 * fetches the table, pairs it with the player's setup and passes both on with the caller's
 * journal, so no station is called directly from here. The table is the only state kept between
 * calls, and it is read-only. Row order carries meaning, because the closing row depends on the
 * others standing before it.
 */
#include "content/levels/proving/provingLevel.h"

#include "content/levels/proving/abilityGround/provingAbilityWheel.h"
#include "content/levels/proving/abilityGround/provingGravityAbility.h"
#include "content/levels/proving/abilityGround/provingTeleport.h"
#include "content/levels/proving/bankGround/provingBank.h"
#include "content/levels/proving/bankGround/provingPadRun.h"
#include "content/levels/proving/bankGround/provingPickupKinds.h"
#include "content/levels/proving/bankGround/provingPickupRow.h"
#include "content/levels/proving/brawlGround/provingCostume.h"
#include "content/levels/proving/brawlGround/provingGroundStrike.h"
#include "content/levels/proving/brawlGround/provingSparring.h"
#include "content/levels/proving/carYard/provingCarYard.h"
#include "content/levels/proving/carYard/provingSailBoat.h"
#include "content/levels/proving/deepSouthGround/provingBladeDrills.h"
#include "content/levels/proving/deepSouthGround/provingLeapBlade.h"
#include "content/levels/proving/deepSouthGround/provingTorchRifle.h"
#include "content/levels/proving/duelGround/provingCompanionOrders.h"
#include "content/levels/proving/duelGround/provingPowerCaster.h"
#include "content/levels/proving/duelGround/provingTurnDuel.h"
#include "content/levels/proving/eastGround/provingAirfield.h"
#include "content/levels/proving/eastGround/provingCircuit.h"
#include "content/levels/proving/eastGround/provingDivePool.h"
#include "content/levels/proving/eastGround/provingGunEmplacement.h"
#include "content/levels/proving/eastGround/provingHovercraft.h"
#include "content/levels/proving/eastGround/provingOneWayDoor.h"
#include "content/levels/proving/eastGround/provingPlatedTarget.h"
#include "content/levels/proving/eastGround/provingRollingBall.h"
#include "content/levels/proving/eastGround/provingScannerPost.h"
#include "content/levels/proving/eastYard/provingArmedDoor.h"
#include "content/levels/proving/eastYard/provingFlyingTurret.h"
#include "content/levels/proving/eastYard/provingHideoutYard.h"
#include "content/levels/proving/eastYard/provingRangeFighter.h"
#include "content/levels/proving/eastYard/provingSleepDart.h"
#include "content/levels/proving/eastYard/provingTurncoat.h"
#include "content/levels/proving/farNorth/provingCompanionSwitch.h"
#include "content/levels/proving/farNorth/provingConditionBooths.h"
#include "content/levels/proving/farNorth/provingHandCart.h"
#include "content/levels/proving/farNorth/provingLaserBounces.h"
#include "content/levels/proving/farNorth/provingOutlinedCrate.h"
#include "content/levels/proving/farNorthEast/provingFallTower.h"
#include "content/levels/proving/farNorthEast/provingZeroGravity.h"
#include "content/levels/proving/farSouthGround/provingAttachmentBench.h"
#include "content/levels/proving/farSouthGround/provingAttractor.h"
#include "content/levels/proving/farSouthGround/provingLaserSight.h"
#include "content/levels/proving/farSouthGround/provingQuiver.h"
#include "content/levels/proving/farSouthGround/provingScope.h"
#include "content/levels/proving/farWestGround/provingLegSnare.h"
#include "content/levels/proving/farWestGround/provingSeveringBlade.h"
#include "content/levels/proving/farWestGround/provingShatterUrn.h"
#include "content/levels/proving/farWestGround/provingTinkerYard.h"
#include "content/levels/proving/grenadeGround/provingArcher.h"
#include "content/levels/proving/grenadeGround/provingGrenadeReturn.h"
#include "content/levels/proving/lab/provingBench.h"
#include "content/levels/proving/lab/provingFuseBox.h"
#include "content/levels/proving/lab/provingMechanism.h"
#include "content/levels/proving/lab/provingRefraction.h"
#include "content/levels/proving/lab/provingVault.h"
#include "content/levels/proving/lookout/provingCameraTour.h"
#include "content/levels/proving/lookout/provingPhotoMode.h"
#include "content/levels/proving/lookout/provingScreenStats.h"
#include "content/levels/proving/lookout/provingSmartphone.h"
#include "content/levels/proving/northEastGround/provingMapFloors.h"
#include "content/levels/proving/northEastGround/provingQuickSlotCheck.h"
#include "content/levels/proving/northGround/provingClimbing.h"
#include "content/levels/proving/northGround/provingCourse.h"
#include "content/levels/proving/northGround/provingHook.h"
#include "content/levels/proving/northGround/provingSphere.h"
#include "content/levels/proving/northGround/provingWallRun.h"
#include "content/levels/proving/northGround/provingWeighedCrates.h"
#include "content/levels/proving/powerGround/provingFarSwitch.h"
#include "content/levels/proving/powerGround/provingFloat.h"
#include "content/levels/proving/powerGround/provingJoin.h"
#include "content/levels/proving/powerGround/provingStasis.h"
#include "content/levels/proving/powerGround/provingSwap.h"
#include "content/levels/proving/powerGround/provingWorldGravity.h"
#include "content/levels/proving/southEastGround/provingAutoFireSwitch.h"
#include "content/levels/proving/southEastGround/provingHomingBlade.h"
#include "content/levels/proving/southEastGround/provingWornArms.h"
#include "content/levels/proving/southGround/provingBarrel.h"
#include "content/levels/proving/southGround/provingBeamCutter.h"
#include "content/levels/proving/southGround/provingDive.h"
#include "content/levels/proving/southGround/provingDropHazards.h"
#include "content/levels/proving/southGround/provingHeadshot.h"
#include "content/levels/proving/southGround/provingLaserFence.h"
#include "content/levels/proving/southGround/provingLauncher.h"
#include "content/levels/proving/southGround/provingWornShield.h"
#include "content/levels/proving/spellGround/provingRemoteBall.h"
#include "content/levels/proving/spellGround/provingSpells.h"
#include "content/levels/proving/strip/provingArms.h"
#include "content/levels/proving/strip/provingCloset.h"
#include "content/levels/proving/strip/provingCoins.h"
#include "content/levels/proving/strip/provingCuttingMode.h"
#include "content/levels/proving/strip/provingDispenser.h"
#include "content/levels/proving/strip/provingGrass.h"
#include "content/levels/proving/strip/provingItemTabs.h"
#include "content/levels/proving/strip/provingLaserVision.h"
#include "content/levels/proving/strip/provingLift.h"
#include "content/levels/proving/strip/provingMachines.h"
#include "content/levels/proving/strip/provingNotice.h"
#include "content/levels/proving/strip/provingParlour.h"
#include "content/levels/proving/strip/provingPlatforms.h"
#include "content/levels/proving/strip/provingShield.h"
#include "content/levels/proving/strip/provingSparkBlade.h"
#include "content/levels/proving/strip/provingStrip.h"
#include "content/levels/proving/strip/provingSurvival.h"
#include "content/levels/proving/strip/provingTerminal.h"
#include "content/levels/proving/strip/provingTurret.h"
#include "content/levels/proving/strip/provingTurretHack.h"
#include "content/levels/proving/strip/provingTwinBlades.h"
#include "content/levels/proving/tower/provingBeam.h"
#include "content/levels/proving/tower/provingGravityRamp.h"
#include "content/levels/proving/tower/provingRope.h"
#include "content/levels/proving/tower/provingStairs.h"
#include "content/levels/proving/tower/provingWind.h"
#include "content/levels/proving/workshopGround/provingBladeStats.h"
#include "content/levels/proving/workshopGround/provingCraftingZone.h"
#include "content/levels/proving/workshopGround/provingCreatureCarry.h"
#include "content/levels/proving/workshopGround/provingExtraction.h"
#include "content/player/playerSetup.h"
#include "content/scenes/levelBuilder.h"

namespace content {
namespace {

using engine::Vector3;

// The stations of the ground, one line each: name, window of the level's clock, build, play.
// The level is a place of its own: it travels nowhere at its end.
const LevelPlan& provingPlan() {
    // Being a function-local static, the table is filled on the first call and reused afterwards,
    // so the window constants are read once. Rows are matched by position: "lift" gives
    // kLiftStart, kLiftEnd, buildLiftStation, playLiftStation. A window comes from its constants,
    // so moving a row leaves its times alone. Only "strip" has a null play function, so code that
    // walks the rows has to check before calling it. Names and identifiers can differ:
    // "strongroom" uses kVaultStart, "changing booths" kCostumeStart, "laser line"
    // kLaserSightStart. The vector's x 2 and z -2.5 lie within the strip's x -6..16, z -4..-1.
    static const LevelPlan plan{
        kProvingLevel,
        6,
        Vector3(2, 0.02f, -2.5f),
        {
            // No window: the strip's healing plate is part of the ground from the start.
            {"strip", 0, 0, buildStripStation, nullptr},
            {"token machine", kTokenMachineStart, kTokenMachineEnd, buildTokenMachineStation,
             playTokenMachineStation},
            {"recharger", kRechargerStart, kRechargerEnd, buildRechargerStation,
             playRechargerStation},
            {"closet", kClosetStart, kClosetEnd, buildClosetStation, playClosetStation},
            {"lift", kLiftStart, kLiftEnd, buildLiftStation, playLiftStation},
            {"one-way ledge", kOneWayLedgeStart, kOneWayLedgeEnd, buildOneWayLedgeStation,
             playOneWayLedgeStation},
            {"turntable", kTurntableStart, kTurntableEnd, buildTurntableStation,
             playTurntableStation},
            {"hoist", kHoistStart, kHoistEnd, buildHoistStation, playHoistStation},
            {"crate dispenser", kCrateDispenserStart, kCrateDispenserEnd,
             buildCrateDispenserStation, playCrateDispenserStation},
            {"tv screen", kTvScreenStart, kTvScreenEnd, buildTvScreenStation, playTvScreenStation},
            {"piano", kPianoStart, kPianoEnd, buildPianoStation, playPianoStation},
            {"notice board", kNoticeBoardStart, kNoticeBoardEnd, buildNoticeBoardStation,
             playNoticeBoardStation},
            {"flamethrower", kFlamethrowerStart, kFlamethrowerEnd, buildFlamethrowerStation,
             playFlamethrowerStation},
            {"healer", kHealerStart, kHealerEnd, buildHealerStation, playHealerStation},
            {"turret", kTurretStart, kTurretEnd, buildTurretStation, playTurretStation},
            {"laser vision", kLaserVisionStart, kLaserVisionEnd, buildLaserVisionStation,
             playLaserVisionStation},
            {"shield", kShieldStart, kShieldEnd, buildShieldStation, playShieldStation},
            {"keypad terminal", kKeypadTerminalStart, kKeypadTerminalEnd,
             buildKeypadTerminalStation, playKeypadTerminalStation},
            {"turret hack", kTurretHackStart, kTurretHackEnd, buildTurretHackStation,
             playTurretHackStation},
            {"coin trail", kCoinTrailStart, kCoinTrailEnd, buildCoinTrailStation,
             playCoinTrailStation},
            {"tall grass", kTallGrassStart, kTallGrassEnd, buildTallGrassStation,
             playTallGrassStation},
            {"survival", kSurvivalStationStart, kSurvivalStationEnd, buildSurvivalStation,
             playSurvivalStation},
            {"spark blade", kSparkBladeStart, kSparkBladeEnd, buildSparkBladeStation,
             playSparkBladeStation},
            {"twin blades", kTwinBladesStart, kTwinBladesEnd, buildTwinBladesStation,
             playTwinBladesStation},
            {"cutting mode", kCuttingModeStart, kCuttingModeEnd, buildCuttingModeStation,
             playCuttingModeStation},
            {"far switch", kFarSwitchStart, kFarSwitchEnd, buildFarSwitchStation,
             playFarSwitchStation},
            {"place swap", kSwapStart, kSwapEnd, buildSwapStation, playSwapStation},
            {"joined crates", kJoinStart, kJoinEnd, buildJoinStation, playJoinStation},
            {"floating bandit", kFloatStart, kFloatEnd, buildFloatStation, playFloatStation},
            {"stasis", kStasisStart, kStasisEnd, buildStasisStation, playStasisStation},
            {"photo mode", kPhotoModeStart, kPhotoModeEnd, buildPhotoModeStation,
             playPhotoModeStation},
            {"screen stats", kScreenStatsStart, kScreenStatsEnd, buildScreenStatsStation,
             playScreenStatsStation},
            {"smartphone", kSmartphoneStart, kSmartphoneEnd, buildSmartphoneStation,
             playSmartphoneStation},
            {"camera tour", kCameraTourStart, kCameraTourEnd, buildCameraTourStation,
             playCameraTourStation},
            {"refraction cube", kRefractionCubeStart, kRefractionCubeEnd,
             buildRefractionCubeStation, playRefractionCubeStation},
            {"lab bench", kLabBenchStart, kLabBenchEnd, buildLabBenchStation, playLabBenchStation},
            {"fuse box", kFuseBoxStart, kFuseBoxEnd, buildFuseBoxStation, playFuseBoxStation},
            {"strongroom", kVaultStart, kVaultEnd, buildVaultStation, playVaultStation},
            {"mechanism", kMechanismStart, kMechanismEnd, buildMechanismStation,
             playMechanismStation},
            {"wind zone", kWindZoneStart, kWindZoneEnd, buildWindZoneStation, playWindZoneStation},
            {"balance beam", kBalanceBeamStart, kBalanceBeamEnd, buildBalanceBeamStation,
             playBalanceBeamStation},
            {"ropes", kRopeStationStart, kRopeStationEnd, buildRopeStation, playRopeStation},
            {"stairs", kStairsStart, kStairsEnd, buildStairsStation, playStairsStation},
            {"gravity ramp", kGravityRampStart, kGravityRampEnd, buildGravityRampStation,
             playGravityRampStation},
            {"spell circle", kSpellCircleStart, kSpellCircleEnd, buildSpellCircleStation,
             playSpellCircleStation},
            {"remote ball", kRemoteBallStart, kRemoteBallEnd, buildRemoteBallStation,
             playRemoteBallStation},
            {"launcher", kLauncherStart, kLauncherEnd, buildLauncherStation, playLauncherStation},
            {"explosive barrel", kBarrelStart, kBarrelEnd, buildBarrelStation, playBarrelStation},
            {"drop hazards", kDropHazardsStart, kDropHazardsEnd, buildDropHazardsStation,
             playDropHazardsStation},
            {"worn shield", kWornShieldStart, kWornShieldEnd, buildWornShieldStation,
             playWornShieldStation},
            {"dive", kDiveStart, kDiveEnd, buildDiveStation, playDiveStation},
            {"turncoat", kTurncoatStart, kTurncoatEnd, buildTurncoatStation, playTurncoatStation},
            {"flying turret", kFlyingTurretStart, kFlyingTurretEnd, buildFlyingTurretStation,
             playFlyingTurretStation},
            {"range fighter", kRangeFighterStart, kRangeFighterEnd, buildRangeFighterStation,
             playRangeFighterStation},
            {"sparring ring", kSparringStart, kSparringEnd, buildSparringStation,
             playSparringStation},
            {"changing booths", kCostumeStart, kCostumeEnd, buildCostumeStation,
             playCostumeStation},
            {"sphere mode", kSphereModeStart, kSphereModeEnd, buildSphereModeStation,
             playSphereModeStation},
            {"course", kCourseStart, kCourseEnd, buildCourseStation, playCourseStation},
            {"wall runs", kWallRunsStart, kWallRunsEnd, buildWallRunsStation, playWallRunsStation},
            {"hook yard", kHookYardStart, kHookYardEnd, buildHookYardStation, playHookYardStation},
            {"circuit", kCircuitStart, kCircuitEnd, buildCircuitStation, playCircuitStation},
            {"airfield", kAirfieldStart, kAirfieldEnd, buildAirfieldStation, playAirfieldStation},
            {"hovercraft", kHovercraftStart, kHovercraftEnd, buildHovercraftStation,
             playHovercraftStation},
            {"dive pool", kDivePoolStart, kDivePoolEnd, buildDivePoolStation, playDivePoolStation},
            {"item tabs", kItemTabsStart, kItemTabsEnd, buildItemTabsStation, playItemTabsStation},
            {"bank", kBankStart, kBankEnd, buildBankStation, playBankStation},
            {"beam cutter", kBeamCutterStart, kBeamCutterEnd, buildBeamCutterStation,
             playBeamCutterStation},
            {"headshot", kHeadshotStart, kHeadshotEnd, buildHeadshotStation, playHeadshotStation},
            {"laser fence", kLaserFenceStart, kLaserFenceEnd, buildLaserFenceStation,
             playLaserFenceStation},
            {"ground strikes", kGroundStrikeStart, kGroundStrikeEnd, buildGroundStrikeStation,
             playGroundStrikeStation},
            {"hideout yard", kHideoutYardStart, kHideoutYardEnd, buildHideoutYardStation,
             playHideoutYardStation},
            {"sleep dart", kSleepDartStart, kSleepDartEnd, buildSleepDartStation,
             playSleepDartStation},
            {"armed door", kArmedDoorStart, kArmedDoorEnd, buildArmedDoorStation,
             playArmedDoorStation},
            {"climbing", kClimbingStart, kClimbingEnd, buildClimbingStation, playClimbingStation},
            {"weighed crates", kWeighedCratesStart, kWeighedCratesEnd, buildWeighedCratesStation,
             playWeighedCratesStation},
            {"one-way door", kOneWayDoorStart, kOneWayDoorEnd, buildOneWayDoorStation,
             playOneWayDoorStation},
            {"scanner post", kScannerPostStart, kScannerPostEnd, buildScannerPostStation,
             playScannerPostStation},
            {"plated target", kPlatedTargetStart, kPlatedTargetEnd, buildPlatedTargetStation,
             playPlatedTargetStation},
            {"gun emplacement", kGunEmplacementStart, kGunEmplacementEnd,
             buildGunEmplacementStation, playGunEmplacementStation},
            {"rolling ball", kRollingBallStart, kRollingBallEnd, buildRollingBallStation,
             playRollingBallStation},
            {"teleport", kTeleportStart, kTeleportEnd, buildTeleportStation, playTeleportStation},
            {"gravity ability", kGravityAbilityStart, kGravityAbilityEnd,
             buildGravityAbilityStation, playGravityAbilityStation},
            {"pickup row", kPickupRowStart, kPickupRowEnd, buildPickupRowStation,
             playPickupRowStation},
            {"pad run", kPadRunStart, kPadRunEnd, buildPadRunStation, playPadRunStation},
            {"ability wheel", kAbilityWheelStart, kAbilityWheelEnd, buildAbilityWheelStation,
             playAbilityWheelStation},
            {"extraction", kExtractionStart, kExtractionEnd, buildExtractionStation,
             playExtractionStation},
            {"crafting zone", kCraftingZoneStart, kCraftingZoneEnd, buildCraftingZoneStation,
             playCraftingZoneStation},
            {"creature carry", kCreatureCarryStart, kCreatureCarryEnd, buildCreatureCarryStation,
             playCreatureCarryStation},
            {"blade stats", kBladeStatsStart, kBladeStatsEnd, buildBladeStatsStation,
             playBladeStatsStation},
            {"worn arms", kWornArmsStart, kWornArmsEnd, buildWornArmsStation, playWornArmsStation},
            {"auto-fire switch", kAutoFireSwitchStart, kAutoFireSwitchEnd,
             buildAutoFireSwitchStation, playAutoFireSwitchStation},
            {"homing blade", kHomingBladeStart, kHomingBladeEnd, buildHomingBladeStation,
             playHomingBladeStation},
            {"condition booths", kConditionBoothsStart, kConditionBoothsEnd,
             buildConditionBoothsStation, playConditionBoothsStation},
            {"hand cart", kHandCartStart, kHandCartEnd, buildHandCartStation, playHandCartStation},
            {"companion switch", kCompanionSwitchStart, kCompanionSwitchEnd,
             buildCompanionSwitchStation, playCompanionSwitchStation},
            {"attractor", kAttractorStart, kAttractorEnd, buildAttractorStation,
             playAttractorStation},
            {"quiver", kQuiverStart, kQuiverEnd, buildQuiverStation, playQuiverStation},
            {"scoped rifle", kScopeStart, kScopeEnd, buildScopeStation, playScopeStation},
            {"attachment bench", kAttachmentBenchStart, kAttachmentBenchEnd,
             buildAttachmentBenchStation, playAttachmentBenchStation},
            {"laser line", kLaserSightStart, kLaserSightEnd, buildLaserSightStation,
             playLaserSightStation},
            {"turn duel", kTurnDuelStart, kTurnDuelEnd, buildTurnDuelStation, playTurnDuelStation},
            {"companion orders", kCompanionOrdersStart, kCompanionOrdersEnd,
             buildCompanionOrdersStation, playCompanionOrdersStation},
            {"power caster", kPowerCasterStart, kPowerCasterEnd, buildPowerCasterStation,
             playPowerCasterStation},
            {"pickup kinds", kPickupKindsStart, kPickupKindsEnd, buildPickupKindsStation,
             playPickupKindsStation},
            {"laser bounces", kLaserBouncesStart, kLaserBouncesEnd, buildLaserBouncesStation,
             playLaserBouncesStation},
            {"outlined crate", kOutlinedCrateStart, kOutlinedCrateEnd, buildOutlinedCrateStation,
             playOutlinedCrateStation},
            {"zero gravity", kZeroGravityStart, kZeroGravityEnd, buildZeroGravityStation,
             playZeroGravityStation},
            {"fall tower", kFallTowerStart, kFallTowerEnd, buildFallTowerStation,
             playFallTowerStation},
            {"torch rifle", kTorchRifleStart, kTorchRifleEnd, buildTorchRifleStation,
             playTorchRifleStation},
            {"blade drills", kBladeDrillsStart, kBladeDrillsEnd, buildBladeDrillsStation,
             playBladeDrillsStation},
            {"leap blade", kLeapBladeStart, kLeapBladeEnd, buildLeapBladeStation,
             playLeapBladeStation},
            {"grenade return", kGrenadeReturnStart, kGrenadeReturnEnd, buildGrenadeReturnStation,
             playGrenadeReturnStation},
            {"archer", kArcherStart, kArcherEnd, buildArcherStation, playArcherStation},
            {"car yard", kCarYardStart, kCarYardEnd, buildCarYardStation, playCarYardStation},
            {"sail boat", kSailBoatStart, kSailBoatEnd, buildSailBoatStation, playSailBoatStation},
            {"quick-slot check", kQuickSlotCheckStart, kQuickSlotCheckEnd,
             buildQuickSlotCheckStation, playQuickSlotCheckStation},
            {"map floors", kMapFloorsStart, kMapFloorsEnd, buildMapFloorsStation,
             playMapFloorsStation},
            {"shatter urn", kShatterUrnStart, kShatterUrnEnd, buildShatterUrnStation,
             playShatterUrnStation},
            {"severing blade", kSeveringBladeStart, kSeveringBladeEnd, buildSeveringBladeStation,
             playSeveringBladeStation},
            {"leg snare", kLegSnareStart, kLegSnareEnd, buildLegSnareStation, playLegSnareStation},
            {"tinker yard", kTinkerYardStart, kTinkerYardEnd, buildTinkerYardStation,
             playTinkerYardStation},
            // Last: the world's gravity turned toward a wall moves every loose body of the
            // ground, so the stations that set loose bodies out come before it.
            {"world gravity", kWorldGravityStart, kWorldGravityEnd, buildWorldGravityStation,
             playWorldGravityStation},
        },
    };
    // Returning a reference avoids copying the long table, and it stays valid after the function
    // ends because the static object lives until the program shuts down. Each call yields the same
    // const object, so nothing that changes during one run of the level can be kept in it; a
    // second build starts from the same rows as the first.
    return plan;
}

}  // namespace

// Gets its result entirely by delegation: the stations come from the plan, and the journal goes
// through by reference, neither cleared nor written to here, so lines the caller already has in it
// are still there when the builder receives it. Nothing is returned and no exception is caught, so
// one thrown while the level is being built reaches the caller. Calling it again reuses the plan
// but asks for the player's setup afresh. A new station needs no change here, just its header
// included above and its row in the plan.
void buildProvingLevel(std::vector<std::string>& journal) {
    // The plan and the setup are both complete before the builder starts, but C++ does not fix
    // which of the two calls runs first, so neither may rely on the other having run. For example,
    // a setup that expected the plan's table to be filled already could work with one compiler and
    // fail with another. If that order ever matters, take one of them into a local variable on a
    // line before this.
    buildLevel(provingPlan(), playerSetup(), journal);
}

}  // namespace content
