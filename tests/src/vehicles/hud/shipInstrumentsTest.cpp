// The cockpit instruments: the compass marks by heading with the fold at 181, the panel shown only
// while switched on, the attitude and speed texts, the landing and engine texts.
#include <gtest/gtest.h>

#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/vehicles/hud/shipInterfaceInfo.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector2;

namespace {

// Mounts an instrument panel on the scene's car and checks it without a driver, by calling its
// methods directly and reading back mark positions, canvas state and texts. The fixture keeps its
// own pointers to the four compass marks that it hands to the panel, so a test sees exactly what
// the panel moved. No text is assigned in the setup; the test that needs them adds its own.
class ShipInstrumentsTest : public VehicleScene {
  protected:
    shipInterfaceInfo* panel = nullptr;
    engine::RectTransform *n = nullptr, *s = nullptr, *e = nullptr, *w = nullptr;

    engine::RectTransform& mark(const char* name) {
        return object(name).addComponent<engine::RectTransform>();
    }
    void SetUp() override {
        buildCar();
        panel = &parts.root->addComponent<shipInterfaceInfo>();
        panel->vehicle = parts.root;
        panel->HUDManager = parts.hub;
        panel->mainRigidbody = parts.car->mainRigidbody.get();
        panel->compassEnabled = true;
        n = &mark("N");
        s = &mark("S");
        e = &mark("E");
        w = &mark("W");
        panel->north = n;
        panel->south = s;
        panel->east = e;
        panel->west = w;
        panel->interfaceCanvas = &object("Cockpit Canvas");
    }
};

TEST_F(ShipInstrumentsTest, TheCompassMarksFollowTheHeadingAndFoldPast180) {
    // A mark sits at twice the angle from the folded heading to its own direction. Heading 350
    // folds to 350 - 360 = -10, so north is at 2 * (0 + 10) = 20 and east at 2 * (90 + 10) = 200.
    // South and west count as -180 and -90 on the folded side but as 180 and 270 otherwise: west
    // is at 2 * (-90 + 10) = -160 for 350, and at 2 * (270 - 90) = 360 for 90. Heading 180 is the
    // last one left unfolded.
    struct Case {
        int heading, aux;
        float north, south, east, west;
    } cases[] = {{350, -10, 20, -340, 200, -160},
                 {90, 90, -180, 180, 0, 360},
                 {180, 180, -360, 0, -180, 180}};
    for (const Case& c : cases) {
        panel->updateCompass(c.heading);
        EXPECT_EQ(panel->compassDirectionAux, c.aux) << c.heading;
        EXPECT_EQ(n->anchoredPosition, Vector2(c.north, 0)) << c.heading;
        EXPECT_EQ(s->anchoredPosition, Vector2(c.south, 0)) << c.heading;
        EXPECT_EQ(e->anchoredPosition, Vector2(c.east, 0)) << c.heading;
        EXPECT_EQ(w->anchoredPosition, Vector2(c.west, 0)) << c.heading;
    }
}

TEST_F(ShipInstrumentsTest, ThePanelShowsWhileOnAndItsTextsFollowTheVehicle) {
    engine::Text& altitude = object("Altitude").addComponent<engine::Text>();
    engine::Text& land = object("Can Land").addComponent<engine::Text>();
    engine::Text& engines = object("Engines").addComponent<engine::Text>();
    panel->altitudeValue = &altitude;
    panel->canLand = &land;
    panel->enginesState = &engines;
    steps(1);
    EXPECT_FALSE(panel->interfaceCanvas->activeSelf()) << "hidden from the first frame";
    steps(5);
    EXPECT_EQ(altitude.text, "") << "not updated while hidden";
    panel->enableOrDisableInterface(true);
    steps(1);
    EXPECT_TRUE(panel->interfaceCanvas->activeSelf());
    EXPECT_EQ(altitude.text, "1 m");
    // These two texts are checked with no frame in between, so the calls themselves must write
    // them.
    panel->shipCanLand(true);
    panel->shipEnginesState(false);
    EXPECT_EQ(land.text, "YES");
    EXPECT_EQ(engines.text, "OFF");
    // Cleared while the canvas is showing, so a hide request that still took effect would be
    // noticed.
    panel->vehicleInterfaceEnabled = false;
    panel->enableOrDisableInterface(false);
    EXPECT_TRUE(panel->interfaceCanvas->activeSelf()) << "a disabled panel is left as it is";
}

}  // namespace
