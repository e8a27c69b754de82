// The vehicle builder: unused parts lose their meshes, a new mesh replaces the current one under
// its parent, the vehicle and its parts are named, and every named setting reaches its callbacks.
#include <gtest/gtest.h>

#include "src/vehicles/controllers/vehicleBuilder.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

// Runs one build over a small hierarchy made by hand and checks everything it leaves behind. One
// part swaps its mesh for a new one, another is marked unused and loses its meshes, and two
// settings pass a float and a bool to listeners. The listeners write into locals of the test,
// which the checks read after the build.
class VehicleBuilderTest : public VehicleScene {};

TEST_F(VehicleBuilderTest, ItBuildsThePartsNamesTheVehicleAndAppliesTheSettings) {
    SceneObject& root = object("Template");
    auto& builder = root.addComponent<vehicleBuilder>();
    auto& hub = root.addComponent<vehicleHUDManager>();
    builder.mainVehicleHUDManager = &hub;
    builder.vehicle = &object("Body", &root.transform());
    builder.vehicleCamera = &object("Cam", &root.transform());
    builder.vehicleName = "Dune Buggy";
    SceneObject& mount = object("Roof Mount", &root.transform());
    SceneObject& oldRoof = object("Old Roof", &mount.transform());
    SceneObject& newRoof = object("Roll Cage");
    // Placed away from the origin, so the later check for a zero local position shows that the
    // build moved the mesh onto its mount.
    newRoof.transform().setPosition(Vector3(5, 5, 5));
    SceneObject& spoiler = object("Spoiler", &root.transform());
    SceneObject& spoilerBolts = object("Spoiler Bolts", &root.transform());
    int roofUsed = 0, spoilerDropped = 0;
    vehicleBuilder::vehiclePartInfo roof;
    roof.Name = "Roof";
    roof.vehicleMeshParent = &mount.transform();
    roof.currentVehicleMesh = &oldRoof;
    roof.newVehicleMesh = &newRoof;
    roof.useEventOnUseVehiclePartEnabled = true;
    vehicleBuilder::vehiclePartInfo wing;
    wing.Name = "Spoiler";
    // An unused part needs neither a parent nor a new mesh here: its current mesh and the extra
    // ones are removed.
    wing.useVehiclePart = false;
    wing.currentVehicleMesh = &spoiler;
    wing.extraVehiclePartMeshesList.push_back(&spoilerBolts);
    wing.useEventOnUseVehiclePartDisabled = true;
    // The list holds copies of roof and wing, so the listeners are added to the list's own
    // entries, and the results are read from there too.
    builder.vehiclePartInfoList = {roof, wing};
    builder.vehiclePartInfoList[0].eventOnUseVehiclePartEnabled.addListener([&] { ++roofUsed; });
    builder.vehiclePartInfoList[1].eventOnUseVehiclePartDisabled.addListener(
        [&] { ++spoilerDropped; });
    // Both start at values other than the expected 42 and true, so the checks can pass only if the
    // callbacks ran.
    float topSpeed = 0;
    bool lights = false;
    vehicleBuilder::vehicleSettingsInfo speed;
    speed.Name = "Top Speed";
    speed.useFloatValue = true;
    speed.floatValue = 42;
    vehicleBuilder::vehicleSettingsInfo beams;
    beams.Name = "Lights";
    beams.useBoolState = true;
    beams.boolState = true;
    builder.vehicleSettingsInfoList = {speed, beams};
    builder.vehicleSettingsInfoList[0].eventToSetFloatValue.addListener(
        [&](float v) { topSpeed = v; });
    builder.vehicleSettingsInfoList[1].eventToSetBoolState.addListener(
        [&](bool on) { lights = on; });

    builder.buildVehicle();
    step(1);
    const vehicleBuilder::vehiclePartInfo& builtRoof = builder.vehiclePartInfoList[0];
    ASSERT_NE(builtRoof.currentVehicleMesh.get(), nullptr);
    EXPECT_EQ(builtRoof.currentVehicleMesh->transform().parent(), &mount.transform());
    EXPECT_EQ(builtRoof.currentVehicleMesh->transform().localPosition(), Vector3());
    // The build empties the new mesh slot, and the current slot now holds the mesh under the
    // mount.
    EXPECT_EQ(builtRoof.newVehicleMesh.get(), nullptr);
    // Looked up by name because the build removes these objects; the local references to them must
    // not be used after it.
    EXPECT_EQ(SceneObject::find("Old Roof"), nullptr);
    EXPECT_EQ(SceneObject::find("Spoiler"), nullptr);
    EXPECT_EQ(SceneObject::find("Spoiler Bolts"), nullptr);
    EXPECT_TRUE(builder.vehiclePartInfoList[1].extraVehiclePartMeshesList.empty());
    // Counters rather than flags, so an event fired twice would fail too.
    EXPECT_EQ(roofUsed, 1);
    EXPECT_EQ(spoilerDropped, 1);
    EXPECT_EQ(hub.vehicleName, "Dune Buggy");
    EXPECT_EQ(root.name(), "Dune Buggy");
    EXPECT_EQ(builder.vehicle->name(), "Dune Buggy Controller");
    EXPECT_EQ(builder.vehicleCamera->name(), "Dune Buggy Camera");
    EXPECT_FLOAT_EQ(topSpeed, 42);
    EXPECT_TRUE(lights);
    EXPECT_TRUE(log.contains("New Vehicle Build: Dune Buggy"));
}

}  // namespace
