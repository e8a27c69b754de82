// Compiled only when SDL2 is available (ENGINE_WITH_SDL2).
#ifdef ENGINE_WITH_SDL2

#include "engine/input/sdlInput.h"

#include <SDL.h>

#include <vector>

#include "engine/input/inputDeviceState.h"
#include "engine/input/inputSystem.h"

namespace engine {
namespace {

// Maps by keycode, which follows the keyboard layout, not by physical position. The ASCII range is
// tried first, then the table of named keys, then the two function key ranges; a key found in none
// of them becomes KeyCode::None, which poll passes to setKey like any other code.
KeyCode keyFromSdl(SDL_Keycode k) {
    // Printable keys and the control characters share their ASCII values with our codes.
    if ((k >= 8 && k <= 127) && k != SDLK_CAPSLOCK) {
        // Letters are folded to lower case so that both cases give one key: 'A' (65) becomes 'a'
        // (97).
        if (k >= 'A' && k <= 'Z') k += 'a' - 'A';
        // The check keeps an ASCII value without a KeyCode from being cast to one; such a value
        // matches nothing below and ends as None.
        if (isValidKeyCode(static_cast<int>(k))) return static_cast<KeyCode>(k);
    }
    switch (k) {
        // SDL gives keys without a character codes far above 127, so the keypad digits never take
        // the ASCII branch and stay distinct from the digits of the main row.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_1:
            return KeyCode::Keypad1;
        case SDLK_KP_2:
            return KeyCode::Keypad2;
        case SDLK_KP_3:
            return KeyCode::Keypad3;
        case SDLK_KP_4:
            return KeyCode::Keypad4;
        case SDLK_KP_5:
            return KeyCode::Keypad5;
        case SDLK_KP_6:
            return KeyCode::Keypad6;
        case SDLK_KP_7:
            return KeyCode::Keypad7;
        case SDLK_KP_8:
            return KeyCode::Keypad8;
        case SDLK_KP_9:
            return KeyCode::Keypad9;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RGUI:
            return KeyCode::RightMeta;
        case SDLK_LGUI:
            return KeyCode::LeftMeta;
        case SDLK_MODE:
            return KeyCode::AltGr;
        case SDLK_HELP:
            return KeyCode::Help;
        case SDLK_PRINTSCREEN:
            return KeyCode::Print;
        case SDLK_SYSREQ:
            return KeyCode::SysReq;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        // The context-menu key beside the right Control reports itself as the application key.
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_CLEAR:
            return KeyCode::Clear;
        default:
            break;
    }
    // The offset works because the codes run consecutively on both sides: SDLK_F5 is 4 past
    // SDLK_F1, giving F1 + 4. SDL numbers F13 onwards in a separate block, hence the second range;
    // F16 and above give None.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_F13 && k <= SDLK_F15)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (k - SDLK_F13));
    return KeyCode::None;
}

// SDL controller buttons onto the face layout of GamepadState; -1 for the D-pad (an axis here).
int buttonFromSdl(int b) {
    // SDL's own numbers cannot be used directly, since its order differs: the left shoulder is 9
    // in SDL and 4 here.
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 10;
        default:
            // Other buttons without a number here, such as paddles, also give -1; poll then merely
            // sets the D-pad axes again from their present state.
            return -1;
    }
}

// SDL counts from 1 with middle before right (left 1, middle 2, right 3); here left is 0, right 1
// and middle 2. Buttons past X2 only shift down by one, so SDL's 6 becomes 5, which follows on
// from X2 at 4.
int mouseButtonFromSdl(int b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return b - 1;
    }
}

}  // namespace

// The window and the input system are borrowed, not owned, and both are used at every poll, so
// they must outlive the polling.
SdlInput::SdlInput(SDL_Window* window, InputSystem& input) : window_(window), input_(input) {
    // Controllers already plugged in are announced as device-added events after this, so poll
    // opens them by the same path as those connected later.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    // SDL sends SDL_TEXTINPUT events only while text input is started.
    SDL_StartTextInput();
}

SdlInput::~SdlInput() {
    // Controllers removed earlier were closed and erased in poll, so each handle left here is
    // closed once. The window stays open for its owner.
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

// Returns the small id for an SDL finger. A new id is made only when create is true, which poll
// passes for a finger going down; otherwise an unknown finger gives -1.
int SdlInput::fingerFor(std::int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Tries ids from 0 upward until no finger holds the candidate: with 0 and 2 in use, 0 is taken
    // and 1 is returned. The break leaves before the loop's increment, so id is still the free
    // one.
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [k, v] : fingers_) taken = taken || v == id;
        if (!taken) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInput::applyCursor() {
    // Touch emulation needs a pointer that moves freely, so it overrides the requested lock.
    const bool locked = input_.cursorLocked && !input_.mouseTouchEmulation;
    // A locked cursor is hidden even when cursorVisible is set.
    const bool visible = input_.cursorVisible && !locked;
    // The members remember the state last asked of SDL, so it is called only on a change. They
    // start as unlocked and visible, which is also how SDL starts.
    if (locked != cursorLocked_) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        cursorLocked_ = locked;
    }
    if (visible != cursorVisible_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        cursorVisible_ = visible;
    }
}

// Moves the queued input events into the device state in queue order. The frame number is not
// needed, since an event counts for whichever poll finds it.
void SdlInput::poll(InputDeviceState& d, std::int64_t) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A size of zero is not passed on, so the last good size remains in use for the conversions
    // below.
    if (w > 0 && h > 0) input_.setWindowSize(w, h);
    const float height = static_cast<float>(input_.windowHeight());
    const float width = static_cast<float>(input_.windowWidth());

    applyCursor();
    // SDL_PeepEvents does not gather events from the system by itself, so the queue must be filled
    // first.
    SDL_PumpEvents();
    SDL_Event e;
    // Only input events are taken; window and quit events stay for the window owner.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_MULTIGESTURE) > 0) {
        switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Key repeats are left out of the key state, so a held key stays a single press.
                // The text lines below do not test for repeats, so holding Backspace or Return
                // keeps adding text.
                if (!e.key.repeat) d.setKey(keyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                // SDL's text events carry no control characters, so Backspace and Return are added
                // to the text by hand.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) d.addText("\b");
                if (e.type == SDL_KEYDOWN &&
                    (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    d.addText("\n");
                break;
            case SDL_TEXTINPUT:
                d.addText(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. They are skipped because the finger
                // events below already report the same contact.
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    // SDL measures y from the top: in a window 600 high, y = 100 becomes 500.
                    d.setMousePosition(
                        {static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)});
                    // Relative motion has no origin, so only the sign of y changes; a move 5 down
                    // is -5.
                    d.addMouseMotion(
                        {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID) {
                    // The position is set before the button so that the press belongs to the place
                    // of the click, even if no motion event came first.
                    d.setMousePosition(
                        {static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)});
                    d.setMouseButton(mouseButtonFromSdl(e.button.button),
                                     e.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_MOUSEWHEEL: {
                // With a flipped wheel SDL reports the opposite sign; multiplying by -1 undoes
                // that, so 1 flipped becomes -1.
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                d.addScroll(
                    {sign * static_cast<float>(e.wheel.x), sign * static_cast<float>(e.wheel.y)});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger coordinates are fractions of the window. At 800 by 600, (0.25, 0.25) from
                // the top left becomes (200, 450) from the bottom left.
                const Vector2 p{e.tfinger.x * width, (1.0f - e.tfinger.y) * height};
                const int id = fingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                // A motion or lift whose touch-down was never seen here has no id and is dropped.
                if (id < 0) break;
                if (e.type == SDL_FINGERDOWN)
                    d.touchDown(id, p);
                else if (e.type == SDL_FINGERMOTION)
                    d.touchMove(id, p);
                else {
                    d.touchUp(id, p);
                    // Dropping the entry frees the id for fingerFor to hand out again, so it must
                    // come after the lift has been reported.
                    fingers_.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                // With no free slot the controller is not even opened. For this event
                // cdevice.which is a device index, whereas the removal, button and axis events
                // carry the instance id; that is why the id is fetched from the opened controller
                // to key both maps.
                const int slot = d.freeGamepadSlot();
                SDL_GameController* c =
                    slot >= 0 ? SDL_GameControllerOpen(e.cdevice.which) : nullptr;
                if (!c) break;
                const SDL_JoystickID instance =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                // Both maps must gain and lose an instance together: the button code looks it up
                // in controllerSlots_ and then trusts controllers_ to hold it too.
                controllers_[instance] = c;
                controllerSlots_[instance] = slot;
                const char* name = SDL_GameControllerName(c);
                // SDL returns null for a controller without a known name.
                d.connectGamepad(slot, name ? name : "");
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                auto it = controllerSlots_.find(e.cdevice.which);
                if (it == controllerSlots_.end()) break;
                // The slot is read through the iterator before its entry is erased. Changing
                // controllers_ in between does not disturb it, as it points into the other map.
                d.disconnectGamepad(it->second);
                SDL_GameControllerClose(controllers_[e.cdevice.which]);
                controllers_.erase(e.cdevice.which);
                controllerSlots_.erase(it);
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                auto it = controllerSlots_.find(e.cbutton.which);
                if (it == controllerSlots_.end()) break;
                const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
                const int b = buttonFromSdl(e.cbutton.button);
                if (b >= 0) {
                    d.setGamepadButton(it->second, b, down);
                    break;
                }
                // Not a numbered button, so the D-pad axes are rebuilt. Each axis depends on two
                // opposite buttons, so their current state is read instead of relying on this one
                // event: right and left together give 1 - 1 = 0, and letting go of left gives 1.
                SDL_GameController* c = controllers_[e.cbutton.which];
                auto pressed = [c](SDL_GameControllerButton x) {
                    return SDL_GameControllerGetButton(c, x) ? 1.0f : 0.0f;
                };
                d.setGamepadAxis(it->second, GamepadAxis::DPadX,
                                 pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                                     pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
                d.setGamepadAxis(it->second, GamepadAxis::DPadY,
                                 pressed(SDL_CONTROLLER_BUTTON_DPAD_UP) -
                                     pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                auto it = controllerSlots_.find(e.caxis.which);
                if (it == controllerSlots_.end()) break;
                // Scales SDL's signed 16-bit value so that 32767 becomes 1 and 16384 about 0.5.
                const float v = static_cast<float>(e.caxis.value) / 32767.0f;
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        d.setGamepadAxis(it->second, GamepadAxis::LeftX, v);
                        break;
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        // SDL's stick y grows downward; negating it makes up positive, in line
                        // with DPadY above.
                        d.setGamepadAxis(it->second, GamepadAxis::LeftY, -v);
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTX:
                        d.setGamepadAxis(it->second, GamepadAxis::RightX, v);
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTY:
                        d.setGamepadAxis(it->second, GamepadAxis::RightY, -v);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        // Triggers rest at 0 and run up to 32767, so they give 0 to 1 and need no
                        // change of sign.
                        d.setGamepadAxis(it->second, GamepadAxis::LeftTrigger, v);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                        d.setGamepadAxis(it->second, GamepadAxis::RightTrigger, v);
                        break;
                    default:
                        break;
                }
                break;
            }
            // The range taken from the queue also spans raw joystick, text editing and gesture
            // events; these are removed and ignored.
            default:
                break;
        }
    }
}

}  // namespace engine

#endif  // ENGINE_WITH_SDL2
