// What a player can see of his game, as lines to compare: the pause hub's state and its open
// screens, the time scale and the cursor, where he stands and looks, what he holds and his
// health, and every graphic drawn on the screen. Two probes taken around a key press differ only
// where the press changed something a player would notice.
#pragma once

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/ui/pause/menuPause.h"

namespace testing_support {

class PlayerViewProbe {
  public:
    // Keyed lines ("what": value), and keyed numbers compared within a tolerance (a body at
    // rest still settles by a few millimetres).
    std::map<std::string, std::string> lines;
    struct Number {
        std::vector<float> values;
        float tolerance;
        bool angles;
    };
    std::map<std::string, Number> numbers;

    static PlayerViewProbe of(engine::SceneObject& player) {
        PlayerViewProbe p;
        if (const auto* hub = player.getComponent<menuPause>()) {
            p.put("paused", hub->gamePaused);
            p.put("dead screen", hub->dead);
            p.put("player menu", hub->playerMenuActive);
            p.put("sub menu", hub->usingSubMenu);
            std::string open;
            for (const menuPause::submenuInfo& s : hub->submeneInfoList)
                if (s.menuOpened) open += s.Name + ";";
            p.lines["open screens"] = open;
        }
        p.numbers["time scale"] = {{engine::Time::timeScale()}, 0.01f, false};
        p.put("cursor visible", menuPause::isCursorVisible());
        p.put("cursor locked", menuPause::isCursorLocked());
        p.numbers["player at"] = {vec(player.transform().position()), 0.15f, false};
        p.numbers["player facing"] = {vec(player.transform().eulerAngles()), 3, true};
        if (const auto* motor = player.getComponent<playerController>()) {
            p.put("crouching", motor->isCrouching());
            p.put("running", motor->isPlayerRunning());
            if (const engine::Transform* view = motor->mainCameraTransform.get()) {
                p.numbers["view at"] = {vec(view->position()), 0.15f, false};
                p.numbers["view facing"] = {vec(view->eulerAngles()), 3, true};
            }
        }
        if (auto* weapons = player.getComponent<playerWeaponsManager>()) {
            p.lines["weapon"] = weapons->getCurrentWeaponName();
            p.put("weapon drawn", weapons->isPlayerCarringWeapon());
            p.put("aiming", weapons->isAimingWeapons());
        }
        if (auto* life = player.getComponent<health>())
            p.numbers["health"] = {{life->getCurrentHealthAmount()}, 0.5f, false};
        std::set<std::string> drawn;
        // The lines of what was just picked up leave on their own timer, whatever is pressed.
        for (engine::Graphic* g : engine::findObjectsOfType<engine::Graphic>())
            if (g->enabled() && g->color.a > 0.01f) {
                std::string at = path(g->sceneObject());
                if (at.rfind("Pickup Lines HUD/", 0) != 0) drawn.insert(std::move(at));
            }
        for (const std::string& name : drawn) p.lines["drawn: " + name] = "shown";
        return p;
    }

    // The lines that differ, "what: before -> after".
    std::vector<std::string> differencesFrom(const PlayerViewProbe& before) const {
        std::vector<std::string> out;
        std::set<std::string> keys;
        for (const auto& [k, v] : lines) keys.insert(k);
        for (const auto& [k, v] : before.lines) keys.insert(k);
        for (const std::string& k : keys) {
            const auto a = before.lines.find(k);
            const auto b = lines.find(k);
            const std::string was = a == before.lines.end() ? "(none)" : a->second;
            const std::string now = b == lines.end() ? "(none)" : b->second;
            if (was != now) out.push_back(k + ": " + was + " -> " + now);
        }
        for (const auto& [k, n] : numbers) {
            const auto a = before.numbers.find(k);
            if (a == before.numbers.end() || a->second.values.size() != n.values.size()) {
                out.push_back(k + ": appeared");
                continue;
            }
            for (std::size_t i = 0; i < n.values.size(); ++i) {
                float d = std::fabs(n.values[i] - a->second.values[i]);
                if (n.angles) d = std::fmin(d, 360 - d);
                if (d <= n.tolerance) continue;
                out.push_back(k + ": " + text(a->second.values) + " -> " + text(n.values));
                break;
            }
        }
        return out;
    }

  private:
    template <class T>
    void put(const std::string& key, T value) {
        std::ostringstream s;
        s << value;
        lines[key] = s.str();
    }
    static std::vector<float> vec(engine::Vector3 v) { return {v.x, v.y, v.z}; }
    static std::string text(const std::vector<float>& v) {
        std::ostringstream s;
        for (std::size_t i = 0; i < v.size(); ++i) s << (i ? "," : "") << v[i];
        return s.str();
    }
    static std::string path(const engine::SceneObject& o) {
        std::string name = o.name();
        const engine::Transform* up = o.transform().parent();
        for (int i = 0; up && i < 3; ++i, up = up->parent())
            name = up->sceneObject().name() + "/" + name;
        return name;
    }
};

}  // namespace testing_support
