// The use prompt a player sees over a device: walked up to the proving ground's token machine,
// the prompt shows the use key in its box, what the use does and the device's name, on the
// screen over the machine, and goes once he walks away.
#include <string>

#include "content/levels/proving/strip/provingMachines.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class DevicePrompt : public ProvingStationFixture {
  protected:
    DevicePrompt() : ProvingStationFixture("token machine") {}

    static std::string textOf(const char* name) {
        engine::SceneObject* o = engine::SceneObject::find(name);
        auto* text = o ? o->getComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("(none)");
    }
};

TEST_F(DevicePrompt, ShowsTheKeyTheUseAndTheNameOverTheDeviceWhileItCanBeUsed) {
    engine::SceneObject* canvas = engine::SceneObject::find("Device Prompt Canvas");
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->transform().children().size(), 1u);
    engine::SceneObject* prompt = &canvas->transform().children()[0]->sceneObject();
    EXPECT_FALSE(prompt->activeInHierarchy()) << "shown with no device near";
    while (lineOf("token machine: press E at the Token Machine") < 0 &&
           content::levelTime() < content::kTokenMachineEnd)
        step(1);
    ASSERT_TRUE(prompt->activeInHierarchy());
    EXPECT_EQ(textOf("Device Prompt Key"), "[E]");
    EXPECT_EQ(textOf("Device Prompt Action"), "Buy");
    EXPECT_EQ(textOf("Device Prompt Name"), "Token Machine");
    // Over the machine: on the screen, its foot above the machine's middle as the camera sees it.
    const engine::Vector3 at = prompt->getComponent<engine::RectTransform>()->position();
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, engine::Screen::width());
    EXPECT_LT(at.y, engine::Screen::height());
    engine::SceneObject* machine = engine::SceneObject::find("Token Machine");
    ASSERT_NE(machine, nullptr);
    const engine::Vector3 middle =
        engine::Camera::main()->worldToScreenPoint(machine->transform().position());
    EXPECT_NEAR(at.x, middle.x, 2.0f);
    EXPECT_GT(at.y, middle.y);

    playStation(content::kTokenMachineEnd);
    EXPECT_FALSE(prompt->activeInHierarchy()) << "still shown back on the strip";
}

}  // namespace
