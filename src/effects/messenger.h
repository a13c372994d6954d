#pragma once
// On-screen messages in the lower left corner: up to six lines, each shown for 3000 ms and
// then faded out. Occupied slots are packed at the low indices in the order the messages
// came: slot 0 holds the oldest message and is drawn lowest.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class tMessenger {
public:
    static constexpr int kSlots = 6;

    static std::shared_ptr<tMessenger> Create(float x, float y);

    // Shows `text` with a bleep; a seventh message pushes out the oldest.
    void addMessage(const std::string& text);
    // Packs the occupied slots to the front, keeping their order, and clears the rest.
    void reorderArray();
    // Called last in the program's draw.
    void showMessages();
    // Fades and frees expired messages; called last in the program's update.
    void update();

    float x = 0;                 // screen x of the lines
    float y = 0;                 // screen y of the lowest line (slot 0)
    int32_t txtHeight = 0;       // px, the font's line height when created
    int32_t offset = 5;          // px, extra gap between lines
    int32_t messageDelay = 3000; // ms a message stays fully visible
    std::array<std::string, kSlots> messages{};     // "" marks a free slot
    std::array<int32_t, kSlots> messageTimer{};     // ms of program time: the fade-out starts
    std::array<float, kSlots> messageAlpha{};       // opacity, 1 when added
};
