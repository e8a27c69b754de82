#include "content/levels/proving/provingLevel.h"

#include "content/levels/proving/provingAbilityWheel.h"
#include "content/levels/proving/provingAirfield.h"
#include "content/levels/proving/provingArcher.h"
#include "content/levels/proving/provingArmedDoor.h"
#include "content/levels/proving/provingArms.h"
#include "content/levels/proving/provingAttachmentBench.h"
#include "content/levels/proving/provingAttractor.h"
#include "content/levels/proving/provingAutoFireSwitch.h"
#include "content/levels/proving/provingBank.h"
#include "content/levels/proving/provingBarrel.h"
#include "content/levels/proving/provingBeam.h"
#include "content/levels/proving/provingBeamCutter.h"
#include "content/levels/proving/provingBench.h"
#include "content/levels/proving/provingBladeDrills.h"
#include "content/levels/proving/provingBladeStats.h"
#include "content/levels/proving/provingCameraTour.h"
#include "content/levels/proving/provingCarYard.h"
#include "content/levels/proving/provingCircuit.h"
#include "content/levels/proving/provingClimbing.h"
#include "content/levels/proving/provingCloset.h"
#include "content/levels/proving/provingCoins.h"
#include "content/levels/proving/provingCompanionOrders.h"
#include "content/levels/proving/provingCompanionSwitch.h"
#include "content/levels/proving/provingConditionBooths.h"
#include "content/levels/proving/provingCostume.h"
#include "content/levels/proving/provingCourse.h"
#include "content/levels/proving/provingCraftingZone.h"
#include "content/levels/proving/provingCreatureCarry.h"
#include "content/levels/proving/provingCuttingMode.h"
#include "content/levels/proving/provingDispenser.h"
#include "content/levels/proving/provingDive.h"
#include "content/levels/proving/provingDivePool.h"
#include "content/levels/proving/provingDropHazards.h"
#include "content/levels/proving/provingExtraction.h"
#include "content/levels/proving/provingFallTower.h"
#include "content/levels/proving/provingFarSwitch.h"
#include "content/levels/proving/provingFloat.h"
#include "content/levels/proving/provingFlyingTurret.h"
#include "content/levels/proving/provingFuseBox.h"
#include "content/levels/proving/provingGrass.h"
#include "content/levels/proving/provingGravityAbility.h"
#include "content/levels/proving/provingGravityRamp.h"
#include "content/levels/proving/provingGrenadeReturn.h"
#include "content/levels/proving/provingGroundStrike.h"
#include "content/levels/proving/provingGunEmplacement.h"
#include "content/levels/proving/provingHandCart.h"
#include "content/levels/proving/provingHeadshot.h"
#include "content/levels/proving/provingHideoutYard.h"
#include "content/levels/proving/provingHomingBlade.h"
#include "content/levels/proving/provingHook.h"
#include "content/levels/proving/provingHovercraft.h"
#include "content/levels/proving/provingItemTabs.h"
#include "content/levels/proving/provingJoin.h"
#include "content/levels/proving/provingLaserBounces.h"
#include "content/levels/proving/provingLaserFence.h"
#include "content/levels/proving/provingLaserSight.h"
#include "content/levels/proving/provingLaserVision.h"
#include "content/levels/proving/provingLauncher.h"
#include "content/levels/proving/provingLeapBlade.h"
#include "content/levels/proving/provingLegSnare.h"
#include "content/levels/proving/provingLift.h"
#include "content/levels/proving/provingMachines.h"
#include "content/levels/proving/provingMapFloors.h"
#include "content/levels/proving/provingMechanism.h"
#include "content/levels/proving/provingNotice.h"
#include "content/levels/proving/provingOneWayDoor.h"
#include "content/levels/proving/provingOutlinedCrate.h"
#include "content/levels/proving/provingPadRun.h"
#include "content/levels/proving/provingParlour.h"
#include "content/levels/proving/provingPhotoMode.h"
#include "content/levels/proving/provingPickupKinds.h"
#include "content/levels/proving/provingPickupRow.h"
#include "content/levels/proving/provingPlatedTarget.h"
#include "content/levels/proving/provingPlatforms.h"
#include "content/levels/proving/provingPowerCaster.h"
#include "content/levels/proving/provingQuickSlotCheck.h"
#include "content/levels/proving/provingQuiver.h"
#include "content/levels/proving/provingRangeFighter.h"
#include "content/levels/proving/provingRefraction.h"
#include "content/levels/proving/provingRemoteBall.h"
#include "content/levels/proving/provingRollingBall.h"
#include "content/levels/proving/provingRope.h"
#include "content/levels/proving/provingSailBoat.h"
#include "content/levels/proving/provingScannerPost.h"
#include "content/levels/proving/provingScope.h"
#include "content/levels/proving/provingScreenStats.h"
#include "content/levels/proving/provingSeveringBlade.h"
#include "content/levels/proving/provingShatterUrn.h"
#include "content/levels/proving/provingShield.h"
#include "content/levels/proving/provingSleepDart.h"
#include "content/levels/proving/provingSmartphone.h"
#include "content/levels/proving/provingSparkBlade.h"
#include "content/levels/proving/provingSparring.h"
#include "content/levels/proving/provingSpells.h"
#include "content/levels/proving/provingSphere.h"
#include "content/levels/proving/provingStairs.h"
#include "content/levels/proving/provingStasis.h"
#include "content/levels/proving/provingStrip.h"
#include "content/levels/proving/provingSurvival.h"
#include "content/levels/proving/provingSwap.h"
#include "content/levels/proving/provingTeleport.h"
#include "content/levels/proving/provingTerminal.h"
#include "content/levels/proving/provingTorchRifle.h"
#include "content/levels/proving/provingTurnDuel.h"
#include "content/levels/proving/provingTurncoat.h"
#include "content/levels/proving/provingTurret.h"
#include "content/levels/proving/provingTurretHack.h"
#include "content/levels/proving/provingTwinBlades.h"
#include "content/levels/proving/provingVault.h"
#include "content/levels/proving/provingWallRun.h"
#include "content/levels/proving/provingWeighedCrates.h"
#include "content/levels/proving/provingWind.h"
#include "content/levels/proving/provingWorldGravity.h"
#include "content/levels/proving/provingWornArms.h"
#include "content/levels/proving/provingWornShield.h"
#include "content/levels/proving/provingZeroGravity.h"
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
            // Last: the world's gravity turned toward a wall moves every loose body of the
            // ground, so the stations that set loose bodies out come before it.
            {"world gravity", kWorldGravityStart, kWorldGravityEnd, buildWorldGravityStation,
             playWorldGravityStation},
        },
    };
    return plan;
}

}  // namespace

void buildProvingLevel(std::vector<std::string>& journal) {
    buildLevel(provingPlan(), playerSetup(), journal);
}

}  // namespace content
