// The controls page (docs/controls.md) made from the levels' own action tables: every action of
// every level with its key, gamepad button and touch button, grouped as the tables group them,
// then the input handlers left without a control and why. The page test builds each level, makes
// the page and compares it with the file; tools/controls-page.sh writes the file instead.
#pragma once

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "tests/content/directKeys.h"

namespace controls_page {

// One action as one level's table holds it.
struct Row {
    std::string action;
    std::string key;
    std::string pad;
    std::string touch;
    bool operator<(const Row& o) const {
        return std::tie(action, key, pad, touch) < std::tie(o.action, o.key, o.pad, o.touch);
    }
};

// The page's groups in the order the levels first add them, each action with the levels whose
// tables hold it so.
class Page {
  public:
    explicit Page(std::vector<std::string> levels) : levels_(std::move(levels)) {}

    // Takes the actions of `table`, the action table of the level `level`, and the mouse wheel's
    // entries on them in the player's router `router`.
    void addLevel(const std::string& level, const inputManager& table,
                  const playerInputManager* router) {
        std::map<std::pair<int, int>, int> wheel;
        for (const playerInputManager::multiAxes& routed :
             router ? router->multiAxesList : std::vector<playerInputManager::multiAxes>{})
            for (const playerInputManager::Axes& e : routed.axes) {
                const bool up = e.buttonPressType == inputManager::buttonType::posMouseWheel;
                const bool down = e.buttonPressType == inputManager::buttonType::negMouseWheel;
                if (up || down)
                    wheel[{routed.multiAxesStringIndex, e.axesStringIndex}] |= up ? 1 : 2;
            }
        const char* const turns[] = {"", ", wheel up", ", wheel down", ", wheel up and down"};
        for (std::size_t gi = 0; gi < table.multiAxesList.size(); ++gi) {
            const inputManager::multiAxes& group = table.multiAxesList[gi];
            if (!groups_.count(group.axesName)) groupOrder_.push_back(group.axesName);
            Group& g = groups_[group.axesName];
            for (std::size_t ai = 0; ai < group.axes.size(); ++ai) {
                const inputManager::Axes& a = group.axes[ai];
                const auto turned = wheel.find({static_cast<int>(gi), static_cast<int>(ai)});
                // An action of the wheel alone shows its turn in place of a key.
                std::string key =
                    (a.key == engine::KeyCode::None ? "-" : engine::keyCodeName(a.key)) +
                    (turned == wheel.end() ? "" : turns[turned->second]);
                if (a.key == engine::KeyCode::None && turned != wheel.end())
                    key = std::string(turns[turned->second]).substr(2);
                Row row{a.Name, key,
                        a.joystickButton == inputManager::joystickButtons::None
                            ? "-"
                            : inputManager::joystickButtonName(a.joystickButton),
                        touchOf(table, a)};
                if (!g.levels.count(row)) g.order.push_back(row);
                g.levels[row].insert(level);
            }
        }
    }

    // The page's text; `unbound` lists handlers without a control (handlers, reason), by reason.
    std::string text(const std::vector<std::pair<std::string, std::string>>& unbound) const {
        std::ostringstream out;
        out << "# Controls\n\n"
               "Every action of the demo's levels with its key, its gamepad button and its touch\n"
               "button, as the levels' own action tables give them before any rebinding, grouped\n"
               "as the tables group them. `tools/controls-page.sh` writes this page from the\n"
               "tables and a test fails when the two differ: do not edit it by hand. The pause\n"
               "menu's Options > Controls lists the same groups and rebinds any of these keys.\n"
               "A \"-\" is no control of that kind; the touch buttons are those of the touch\n"
               "layout, shown on a touch platform, and a turn of the mouse wheel that does the\n"
               "action is listed with its key.\n";
        for (const std::string& name : groupOrder_) {
            const Group& g = groups_.at(name);
            out << "\n## " << name << "\n\n| action | key | gamepad | touch | levels |\n"
                << "|---|---|---|---|---|\n";
            for (const Row& row : g.order)
                out << "| " << row.action << " | " << row.key << " | " << row.pad << " | "
                    << row.touch << " | " << levelsText(g.levels.at(row)) << " |\n";
        }
        out << "\n## Keys the areas read themselves\n\n"
               "Read straight from the keyboard by an area of a level, not through its action\n"
               "table: the Controls screen does not list them and they cannot be rebound.\n\n"
               "| action | key | level |\n|---|---|---|\n";
        for (const std::string& level : levels_)
            if (direct_keys::kDirectKeys.count(level))
                for (const direct_keys::KeyedAction& k : direct_keys::kDirectKeys.at(level))
                    out << "| " << k.name << " | " << engine::keyCodeName(k.key) << " | " << level
                        << " |\n";
        out << "\n## Handlers without a control\n\n"
               "The input handlers that no level binds to a control, on purpose:\n\n";
        std::map<std::string, std::vector<std::string>> byReason;
        std::vector<std::string> reasons;
        for (const auto& [handler, reason] : unbound) {
            if (!byReason.count(reason)) reasons.push_back(reason);
            byReason[reason].push_back(handler);
        }
        for (const std::string& reason : reasons) {
            out << "- " << reason << ":";
            const char* sep = " ";
            static const std::regex handlerName("\\binput[A-Za-z]+");
            for (const std::string& handler : byReason[reason]) {
                out << sep << std::regex_replace(handler, handlerName, "`$&`");
                sep = "; ";
            }
            out << ".\n";
        }
        return out.str();
    }

  private:
    struct Group {
        std::vector<Row> order;
        std::map<Row, std::set<std::string>> levels;
    };
    std::vector<std::string> levels_;
    std::vector<std::string> groupOrder_;
    std::map<std::string, Group> groups_;

    static std::string touchOf(const inputManager& table, const inputManager::Axes& a) {
        if (a.touchButtonPanelIndex < 1 || a.currentTouchButtonIndex < 0 ||
            static_cast<std::size_t>(a.currentTouchButtonIndex) >= table.touchButtonList.size())
            return "-";
        const touchButtonListener* button =
            table.touchButtonList[static_cast<std::size_t>(a.currentTouchButtonIndex)].get();
        return button ? button->sceneObject().name() : "-";
    }

    std::string levelsText(const std::set<std::string>& in) const {
        if (in.size() == levels_.size()) return "all";
        std::string text;
        for (const std::string& level : levels_)
            if (in.count(level)) text += (text.empty() ? "" : ", ") + level;
        return text;
    }
};

}  // namespace controls_page
