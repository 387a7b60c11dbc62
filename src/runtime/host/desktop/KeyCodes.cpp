/*
 * Translates SDL's key symbols and modifier bits into the stage's own, the keys by a search
 * through one table of runs.
 */
#include "runtime/host/desktop/KeyCodes.h"

namespace rt {
namespace {

// A run of consecutive SDL keys that map to consecutive codes: SDLK_c lies 2 past SDLK_a, so it
// gives 'A' + 2, which is 'C'.
struct KeyRange {
  SDL_Keycode first;
  int code;
  int count = 1;
};

// SDL numbers the keypad from 1 to 9 and puts 0 after them, so 0 needs a row of its own.
constexpr KeyRange kKeys[] = {
    {SDLK_a, 'A', 26},
    {SDLK_0, '0', 10},
    {SDLK_F1, key::F1, 12},
    {SDLK_KP_0, key::Numpad0},
    {SDLK_KP_1, key::Numpad0 + 1, 9},
    {SDLK_ESCAPE, key::Back},
    {SDLK_AC_BACK, key::Back},
    {SDLK_BACKSPACE, key::Backspace},
    {SDLK_TAB, key::Tab},
    {SDLK_RETURN, key::Enter},
    {SDLK_KP_ENTER, key::Enter},
    {SDLK_LSHIFT, key::Shift},
    {SDLK_RSHIFT, key::Shift},
    {SDLK_LCTRL, key::Control},
    {SDLK_RCTRL, key::Control},
    {SDLK_LALT, key::Alt},
    {SDLK_RALT, key::Alt},
    {SDLK_SPACE, key::Space},
    {SDLK_PAGEUP, key::PageUp},
    {SDLK_PAGEDOWN, key::PageDown},
    {SDLK_END, key::End},
    {SDLK_HOME, key::Home},
    {SDLK_LEFT, key::Left},
    {SDLK_UP, key::Up},
    {SDLK_RIGHT, key::Right},
    {SDLK_DOWN, key::Down},
    {SDLK_INSERT, key::Insert},
    {SDLK_DELETE, key::Delete},
    {SDLK_LEFTBRACKET, key::LeftBracket},
    {SDLK_RIGHTBRACKET, key::RightBracket},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_BACKSLASH, 220},
    {SDLK_QUOTE, 222},
};

}  // namespace

std::optional<int> stageKeyCode(SDL_Keycode key) {
  for (const KeyRange& range : kKeys) {
    if (key >= range.first && key < range.first + range.count) return range.code + (key - range.first);
  }
  return std::nullopt;
}

Modifiers stageModifiers(Uint16 held) {
  // Each KMOD mask covers the left and the right key, so either one sets the flag.
  return {.shift = (held & KMOD_SHIFT) != 0, .control = (held & KMOD_CTRL) != 0, .alt = (held & KMOD_ALT) != 0};
}

}  // namespace rt
