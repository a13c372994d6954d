#pragma once
// The web page around the game's canvas: its address, its local storage, and what the page
// shows around the game (an error a player can read, the end of the game).

#include <string>

namespace platform::web {

std::string PageQuery();  // the address from its '?' on; "" without one

// The item of the browser's local storage called `name`; "" when there is none or the browser
// keeps none for this page.
std::string StoredItem(const std::string& name);
bool StoreItem(const std::string& name, const std::string& text);  // false when refused

void ShowError(const std::string& message);  // over the canvas, in words, for the player
void FrameShown();                           // the page counts the frames, and notes the first
void GameEnded(int status);                  // main has returned with `status`

// Waits for the browser's next animation frame: the page's pace, and its chance to handle
// input and draw. A hidden page gets no animation frames, so then a short timer stands in.
void WaitForFrame();

}  // namespace platform::web
