#pragma once
// The keys for the screens around play, which wait for key presses: the title, the intro text
// and the systems check before it, the end message and the robots line after it. They are
// posted ahead with delays of program time, the way a player would read each screen and then
// press Z (which also types the character the text screens wait for).

namespace autopilot {

// Call just before the intro starts.
void pressThroughIntro();
// Call when the game is completed, just before the ending starts.
void pressThroughEnding();

}  // namespace autopilot
