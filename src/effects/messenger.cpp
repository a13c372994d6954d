#include "effects/messenger.h"

#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/sfx.h"
#include "platform/platform.h"

namespace {
constexpr float kFadePerSecond = 2.0f;  // a message fades out in 0.5 s
constexpr float kTextScale = 2.0f;
}

std::shared_ptr<tMessenger> tMessenger::Create(float x, float y) {
    auto m = std::make_shared<tMessenger>();
    m->x = x;
    m->y = y;
    m->txtHeight = FontHeight();
    return m;
}

void tMessenger::addMessage(const std::string& text) {
    PlayOnChannel(Sfx::sndBleep, nullptr);
    const int32_t expires = static_cast<int32_t>(program->getTime() + messageDelay);
    for (int i = 0; i < kSlots; ++i) {
        if (!messages[i].empty()) continue;
        messages[i] = text;
        messageTimer[i] = expires;
        messageAlpha[i] = 1.0f;
        return;
    }
    for (int i = 0; i + 1 < kSlots; ++i) {
        messages[i] = messages[i + 1];
        messageTimer[i] = messageTimer[i + 1];
        messageAlpha[i] = messageAlpha[i + 1];
    }
    messages[kSlots - 1] = text;
    messageTimer[kSlots - 1] = expires;
    messageAlpha[kSlots - 1] = 1.0f;
}

void tMessenger::reorderArray() {
    int packed = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (messages[i].empty()) continue;
        if (packed != i) {
            messages[packed] = messages[i];
            messageTimer[packed] = messageTimer[i];
            messageAlpha[packed] = messageAlpha[i];
        }
        ++packed;
    }
    for (int i = packed; i < kSlots; ++i) {
        messages[i].clear();
        messageTimer[i] = 0;
        messageAlpha[i] = 0.0f;
    }
}

void tMessenger::showMessages() {
    // The lines overlap by a few rows: every outline goes down before any letter, so that no
    // line's outline cuts into the line above or below it.
    for (bool outlines : {true, false}) {
        for (int i = 0; i < kSlots; ++i) {
            if (messages[i].empty()) continue;
            SetDrawScale(kTextScale, kTextScale);
            SetAlpha(messageAlpha[i]);
            const float lineY = y - static_cast<float>((txtHeight + offset) * i);
            if (outlines) DrawStringOutline(messages[i], x, lineY);
            else DrawString(messages[i], x, lineY);
        }
    }
}

void tMessenger::update() {
    for (int i = 0; i < kSlots; ++i) {
        if (messages[i].empty() || !timerElapsed(messageTimer[i], 0)) continue;
        messageAlpha[i] -= kFadePerSecond * Delta::Time();
        if (messageAlpha[i] < 0) {
            messages[i].clear();
            // The lines above move down at once; the one that lands in slot i waits for the
            // next step before it fades further.
            reorderArray();
        }
    }
}
