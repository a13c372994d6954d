#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The title, the intro text revealed by the fader, and the systems check. Returns true when
// play is to begin; false, early, when the quit key is pressed or the window closed on any of
// them. `whileTitleShows`, when given, runs once the title is on the screen, before the wait for
// a key: loading done there does not hold up the first picture.
bool playIntro(const std::function<void()>& whileTitleShows = {});
// The end message revealed by the fader, then how many robots the peace cost.
void playEnding();
// "4 robots were used in the making of peace."
std::string robotsUsedLine(uint8_t robots);
