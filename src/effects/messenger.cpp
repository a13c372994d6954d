#include "effects/messenger.h"

#include "platform/platform.h"

std::shared_ptr<tMessenger> tMessenger::Create(float x, float y) {
    auto m = std::make_shared<tMessenger>();
    m->x = x;
    m->y = y;
    return m;
}

void tMessenger::showMessages() {
    SetDrawScale(1, 1);
    SetAlpha(1);
    SetColor(255, 255, 255);
    float row = y;
    for (auto it = messages.rbegin(); it != messages.rend(); ++it, row -= FontHeight())
        DrawString(*it, x, row);
}

void tMessenger::addMessage(const std::string& text) { messages.push_back(text); }
