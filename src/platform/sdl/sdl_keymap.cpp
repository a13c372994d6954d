/*
 * Translates between SDL key codes and the game's virtual-key numbers, in both directions.
 * Letters, digits, function keys and keypad 1 to 9 are worked out as an offset from the first key
 * of a run, and every other key has its own case. The two directions do not cover the same keys,
 * so only SdlKeyOf's keys convert there and back unchanged.
 */
#include "platform/sdl/sdl_keymap.h"

namespace platform {

int VirtualKeyOf(SDL_Keycode key) {
    // SDL numbers its letter keys one after another, so the offset carries over: SDLK_c gives 65 +
    // 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    // SDL puts SDLK_KP_0 after SDLK_KP_9 rather than before SDLK_KP_1, so it cannot join this run
    // and has its own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    // Both Enter keys give 13, and each left and right modifier pair gives one number, so a result
    // cannot say which of the two was pressed.
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL: case SDLK_RCTRL: return 17;
    case SDLK_LALT: case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    // Callers take 0 to mean that the game has no number for the key.
    default: return 0;
    }
}

// 13 always returns the main Return key, never keypad Enter.
SDL_Keycode SdlKeyOf(int virtualKey) {
    // 65 to 90 map back from SDLK_a: 67 gives SDLK_c.
    if (virtualKey >= 65 && virtualKey <= 90) return SDLK_a + (virtualKey - 65);
    if (virtualKey >= 48 && virtualKey <= 57) return SDLK_0 + (virtualKey - 48);
    switch (virtualKey) {
    case 8: return SDLK_BACKSPACE;
    case 9: return SDLK_TAB;
    case 13: return SDLK_RETURN;
    case 27: return SDLK_ESCAPE;
    case 32: return SDLK_SPACE;
    case 37: return SDLK_LEFT;
    case 38: return SDLK_UP;
    case 39: return SDLK_RIGHT;
    case 40: return SDLK_DOWN;
    default: return SDLK_UNKNOWN;
    }
}

}  // namespace platform
