#pragma once
#include <cstdint>
#include <string>

// The title, the intro text revealed by the fader, and the systems check. Returns early when
// the window is closed.
void playIntro();
// The end message revealed by the fader, then how many robots the peace cost.
void playEnding();
// "4 robots were used in the making of peace."
std::string robotsUsedLine(uint8_t robots);
