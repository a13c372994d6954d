#include "app/screen_keys.h"

#include "platform/platform.h"

namespace {
constexpr int kShift = 16, kCtrl = 17, kAlt = 18;
constexpr int kKeyCount = 256;

// Past the modifiers, which are the lowest key hit: any other key hit in the same look.
bool anotherKeyHit() {
    for (int modifier : {kShift, kCtrl, kAlt}) KeyPresses(modifier);
    bool hit = false;
    for (int key = kAlt + 1; key < kKeyCount; ++key)
        if (KeyPresses(key) > 0) hit = true;
    return hit;
}
}  // namespace

bool isModifierKey(int gameKey) { return gameKey == kShift || gameKey == kCtrl || gameKey == kAlt; }

ScreenKey waitForScreenKey() {
    for (int key = WaitForKey(); key != 0; key = WaitForKey()) {
        // The quit key wins over whatever else came in the same look: it was meant as "stop".
        if (KeyPresses(Keys::ESCAPE) > 0) return ScreenKey::QUIT;
        if (!isModifierKey(key) || anotherKeyHit()) return ScreenKey::GO_ON;
    }
    return ScreenKey::QUIT;  // the window was closed meanwhile
}
