#pragma once
// On-screen messages. (Minimal form: the HUD work adds the slots, timing, fade and sound.)

#include <memory>
#include <string>
#include <vector>

class tMessenger {
public:
    static std::shared_ptr<tMessenger> Create(float x, float y);
    void update() {}
    void showMessages();
    void addMessage(const std::string& text);

    float x = 0, y = 0;
    std::vector<std::string> messages;
};
