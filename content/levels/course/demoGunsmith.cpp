#include "content/levels/course/demoGunsmith.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/levels/usableObject.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/inventory/inventoryListElement.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/items/vendors/vendorCategorySlotPanelInfo.h"
#include "src/items/vendors/vendorObjectSlotPanelInfo.h"
#include "src/items/vendors/vendorUISystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The counter on the strip's south side; the player stands north of it.
const Vector3 kCounter(4, 0, -3.6f), kCounterStand(4, 0, -1.5f);

// One scripted action of the pilot's hands, timed from the end of the one before.
using Action = AreaDriver::Action;

SceneObject* named(SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (engine::Transform* child : root->transform().children())
        if (SceneObject* found = named(&child->sceneObject(), name)) return found;
    return nullptr;
}

// Plays the area with the use key and the mouse on the player's vendor menu (the trade post's
// menus serve every counter), and writes what happens into the journal.
class GunsmithDriver : public AreaDriver {
  public:
    GunsmithDriver() : AreaDriver("gunsmith") {}

    // The area's objects, taken away at the window's end.
    std::vector<engine::Ref<SceneObject>> setOut;
    engine::Ref<inventoryBankSystem> counter;
    engine::Ref<currencySystem> wallet;
    // The money number in the HUD's corner, kept up to date while the counter stands.
    engine::Ref<engine::Text> moneyText;

    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() && (now < kGunsmithStart || now >= kGunsmithEnd + 1))
            return;
        if (!started) start(now);
        reportMoney();
        if (!AreaDriver::playedByHand() && !cleared && now >= kGunsmithEnd - 0.5f) clearAway();
        if (!cleared) stepActions(now);
    }

    // The use key at the counter once the device user has it selected.
    bool use(const std::string& what) {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        usingDevicesSystem* devices = registry ? registry->getUsingDevicesSystem() : nullptr;
        if (!counter || !devices || devices->getCurrentDeviceToUse() != &counter->sceneObject())
            return false;
        return tap(engine::KeyCode::E, what);
    }

    std::function<void(GunsmithDriver&)> setOutArea;

  private:
    bool started = false, cleared = false;
    int money = -1;

    void start(float now) {
        started = true;
        startActions(now);
        if (setOutArea) setOutArea(*this);
    }
    void reportMoney() {
        if (!wallet || wallet->currentMoneyAmount == money) return;
        if (money >= 0) note("money " + std::to_string(wallet->currentMoneyAmount));
        money = wallet->currentMoneyAmount;
        if (moneyText) moneyText->text = std::string("$").append(std::to_string(money));
    }
    void clearAway() {
        cleared = true;
        for (const engine::Ref<SceneObject>& o : setOut)
            if (o) SceneObject::destroy(o.get());
        setOut.clear();
        note("the gunsmith's counter is taken away");
    }
};

SceneObject& counterDevice() {
    SceneObject& o = usableObject("Gunsmith Counter", kCounter + Vector3(0, 1, 1.1f),
                                  Vector3(1.6f, 2, 2.2f), "Trade");
    SceneObject& body =
        box("Gunsmith Counter Body", kCounter + Vector3(0, 0.5f, 0), Vector3(1.6f, 1, 0.6f));
    body.transform().setParent(&o.transform(), true);
    return o;
}

// The counter with its own stock (four boxes of cartridges; sold goods join it) and a money
// number in the HUD's corner.
void setOutGunsmith(GunsmithDriver& d, SceneObject& player) {
    SceneObject& device = counterDevice();
    d.setOut.push_back(&device);
    auto& counter = device.addComponent<inventoryBankSystem>();
    counter.useAsVendorSystem = true;
    counter.useInventoryFromThisBank = true;
    inventoryListElement ammo;
    ammo.categoryIndex = 1;  // ammunition
    ammo.elementIndex = 0;   // pistol cartridges
    ammo.amount = 4;
    ammo.vendorPrice = kGunsmithAmmoPrice;
    ammo.sellPrice = 1;
    counter.inventoryListManagerList = {ammo};
    d.counter = &counter;

    auto* registry = player.getComponent<playerComponentsManager>();
    d.wallet = registry ? registry->getCurrencySystem() : nullptr;
    if (d.wallet) {
        SceneObject& canvas = SceneObject::create("Gunsmith Money HUD");
        markHudCanvas(canvas);
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>().sortingOrder = 5;
        // In canvas units, as the readings above it.
        scaleWithScreen(canvas);
        SceneObject& panel = SceneObject::create("Money Panel", &canvas.transform());
        auto& place = panel.addComponent<engine::RectTransform>();
        // Beside the stamina reading, right of the readings' column: the column's foot is the
        // objective panel's top edge.
        engine::Text& number = hudCornerReading(panel, "Money", -120);
        place.anchoredPosition = {170, 0};
        number.font = engine::TrueTypeFont::systemDefault();
        number.fontSize = 22;
        // Light, as the readings beside it, so it reads on the sky.
        number.color = engine::Color(1, 1, 1, 1);
        number.text = "$" + std::to_string(d.wallet->currentMoneyAmount);
        d.moneyText = &number;
        d.setOut.push_back(&canvas);
    }
    d.note("a counter that buys weapons and sells pistol ammunition");
}

std::vector<Action> script(GunsmithDriver& d, SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry->getInventoryManager();
    vendorUISystem* vendor = registry->getVendorUISystem();
    SceneObject* canvas = SceneObject::find("Trade Post Menus");
    auto held = [inventory](const char* name) {
        return std::max(0, inventory->getInventoryObjectAmountByName(name));
    };
    auto ammoBefore = std::make_shared<int>(0);
    // The shown slot of that name among the vendor menu's category or object slots.
    auto shownNamed = [](const auto& list, const std::string& name) -> SceneObject* {
        for (const auto& entry : list)
            if (entry && entry->Name == name && entry->sceneObject().activeInHierarchy())
                return &entry->sceneObject();
        return nullptr;
    };
    return {
        // A player who came without a pistol is lent one; the gunsmith names his price.
        {0.3f,
         [&d, inventory] {
             if (inventory->getInventoryObjectAmountByName(kPistol) < 1)
                 inventory->tryToPickUpObjectByName(kPistol, 1);
             if (inventoryInfo* gun = inventory->getPlayerInventoryInfoByName(kPistol)) {
                 if (gun->categoryName.empty()) gun->categoryName = "Weapons";
                 gun->sellPrice = kGunsmithPistolPrice;
                 gun->objectIsBroken = false;
             }
             d.note("the gunsmith offers " + std::to_string(kGunsmithPistolPrice) +
                    " for a pistol");
             return true;
         }},
        {0.2f,
         [&d] {
             if (!d.standsAt(kCounterStand, 0.5f)) return false;
             d.note("stands at the gunsmith's counter");
             return true;
         }},
        {0.3f, [&d] { return d.use("press E at the gunsmith's counter"); }},
        {0.5f,
         [&d, canvas] { return d.click(named(canvas, "Sell Mode Button"), "click Sell goods"); }},
        {0.4f,
         [&d, vendor, shownNamed] {
             return d.click(shownNamed(vendor->vendorCategorySlotPanelInfoList, "Weapons"),
                            "click the category Weapons");
         }},
        {0.4f,
         [&d, vendor, shownNamed] {
             return d.click(shownNamed(vendor->vendorObjectSlotPanelInfoList, kPistol),
                            "click the Pistol among the player's goods");
         }},
        {0.4f, [&d, canvas] { return d.click(named(canvas, "Sell Button"), "click Sell"); }},
        {0.4f,
         [&d, held] {
             d.note("pistols carried after the sale: " + std::to_string(held(kPistol)));
             return true;
         }},
        {0.3f,
         [&d, canvas] { return d.click(named(canvas, "Buy Mode Button"), "click Buy goods"); }},
        {0.4f,
         [&d, vendor, shownNamed] {
             return d.click(shownNamed(vendor->vendorCategorySlotPanelInfoList, "Ammunition"),
                            "click the category Ammunition");
         }},
        {0.4f,
         [&d, vendor, shownNamed, held, ammoBefore] {
             *ammoBefore = held(kPistolAmmo);
             return d.click(shownNamed(vendor->vendorObjectSlotPanelInfoList, kPistolAmmo),
                            "click Pistol Ammo in the stock");
         }},
        {0.4f, [&d, canvas] { return d.click(named(canvas, "Buy Button"), "click Buy"); }},
        {0.4f, [&d, canvas] { return d.click(named(canvas, "Buy Button"), "click Buy"); }},
        {0.4f,
         [&d, held, ammoBefore] {
             d.note("boxes of pistol ammunition bought: " +
                    std::to_string(held(kPistolAmmo) - *ammoBefore));
             return true;
         }},
        {0.5f,
         [&d, canvas] { return d.click(named(canvas, "Vendor Close Button"), "click Close"); }},
        {0.4f,
         [&d, vendor] {
             d.note(std::string("the shop menu is ") + (vendor->menuOpened ? "open" : "closed"));
             return true;
         }},
    };
}

}  // namespace

void buildGunsmithArea(std::vector<std::string>& journal) {
    journal.push_back("Gunsmith built: set out as its window opens");
}

void addGunsmithAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!registry) return;
    auto& driver = player.addComponent<GunsmithDriver>();
    driver.journal = &journal;
    driver.setOutArea = [&player](GunsmithDriver& d) {
        setOutGunsmith(d, player);
        if (player.getComponent<playerComponentsManager>()->getVendorUISystem())
            d.actions = script(d, player);
        else
            d.note("no shop menu on the player: the counter stands unused");
    };
}

std::vector<DemoPilot::Step> gunsmithAreaSteps() {
    return {
        DemoPilot::walkToStep(kGunsmithStart, "walk to the gunsmith's counter", kCounterStand,
                              true),
        DemoPilot::Step{kGunsmithEnd - 0.3f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
