// A desktop pointer for tests: records every call as a line ("get", "set 10 20",
// "synthesize 2") and answers with settable values. It changes no input.
#pragma once

#include <string>
#include <vector>

#include "engine/input/desktopPointer.h"

namespace engine {

class FakeDesktopPointer : public DesktopPointer {
  public:
    int x = 0;
    int y = 0;
    bool readable = true;
    bool focused = true;
    std::vector<std::string> calls;

    bool getPosition(int& outX, int& outY) override {
        calls.push_back("get");
        outX = readable ? x : 0;
        outY = readable ? y : 0;
        return readable;
    }
    bool setPosition(int newX, int newY) override {
        calls.push_back("set " + std::to_string(newX) + " " + std::to_string(newY));
        x = newX;
        y = newY;
        return true;
    }
    void synthesize(int flags) override {
        calls.push_back("synthesize " + std::to_string(flags) + (focused ? "" : " (unfocused)"));
    }
    bool hasFocus() const override { return focused; }
};

}  // namespace engine
