#pragma once
// Test control of the headless backend: a virtual millisecond clock, scripted keyboard and
// window events, an 800 x 600 RGBA framebuffer the draw calls really render into, and a log
// of every sound started. Nothing here waits in real time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/pad_keys.h"

namespace headless {

// Replaces the active backend with a fresh headless one: clock at 0, no keys, empty queues,
// black framebuffer, empty sound log, drawing state and embedded files kept.
void Use();

// Virtual clock.
void AdvanceMs(int64_t ms);  // runs scripted actions that fall due on the way, in time order
int64_t NowMs();
// Every look at the system (PollEvents, once a pass of each loop of the game, and each look of
// WaitForKey) advances the clock by this many ms first; 0 (the default) freezes time between
// explicit AdvanceMs calls. Key queries and presents are no looks.
void SetMsPerPoll(int64_t ms);
int64_t PollCount();  // looks at the system so far

// Scripted input: takes effect at once, through the same event queue and key tables as real input.
void PressKey(int key);      // key-down event; typed character for printable keys (Z types 'z')
void ReleaseKey(int key);
// A key of the keyboard, as the real window passes it on: through the player's key bindings,
// except F11 and Enter while Alt is held, which switch fullscreen and reach the game as no key.
void PressKeyboardKey(int key);
void ReleaseKeyboardKey(int key);
int FullscreenSwitches();  // the keyboard's F11 and Alt+Enter presses so far
// A gamepad's button or left stick (-32768..32767), as SDL reports them; `pad` tells pads apart.
void PadButton(platform::PadButton button, bool down, int pad = 0);
void PadAxis(platform::PadAxis axis, int value, int pad = 0);
void UnplugPad(int pad = 0);
void TypeChar(int c);        // a typed character without a key event
void RequestClose();         // the window's close button
void LoseFocus();            // another window takes the keyboard

// Runs `action` when the virtual clock reaches `atMs`. Blocking calls (WaitForKey, paced
// presents, SleepMs) jump the clock forward to the next scripted action instead of waiting;
// a blocking call with nothing left to wait for throws std::runtime_error.
void At(int64_t atMs, std::function<void()> action);

// Framebuffer: 800 x 600, 0xAARRGGBB per pixel, row-major.
uint32_t Pixel(int x, int y);
const std::vector<uint32_t>& Framebuffer();
int PresentCount();
// A virtual display refreshing `hertz` times a second of the virtual clock, which paced play
// waits for between its frames (WaitForNextFrame moves the clock on to the next refresh); 0,
// the default, is no display: paced play then waits for nothing.
void SetDisplayRefresh(int hertz);
struct FrameRests {
    int64_t count = 0;  // waits that moved the clock on
    int64_t ms = 0;     // virtual ms they moved it by, in all
};
FrameRests RestsBetweenFrames();
// The window was resized or uncovered (WindowChanged() then says so once).
void ChangeWindow();
// Long scenario runs that never look at the picture may switch the rendering off (the draw
// calls are still made, nothing is rasterised). On by default.
void SetDrawingEnabled(bool enabled);
// Likewise for runs that never listen: with decoding off every sound loads as silence (its
// headers are still checked). On by default; set it before the sounds are loaded.
void SetSoundDecodingEnabled(bool enabled);
bool WriteFramebufferPng(const std::string& path);  // for looking at a test's picture

struct SoundStart {
    std::string name;  // embedded name without the prefix
    int channel;       // TChannel::id
    int64_t timeMs;    // virtual clock when started
};
const std::vector<SoundStart>& SoundLog();

std::string WindowTitle();
int WindowIconSize();  // the width of the window's icon, 0 while it has none
bool WindowOpen();

// Audio device. There is none at first: the mixer follows the virtual clock and nothing is
// heard. Plugged in, a device is found at the game's next try to open one (within
// platform::AudioOutput::kLongestRetryMs) and then pulls mixed frames in step with the clock
// at each poll of the system, keeping all it heard.
void PlugInAudioDevice();
void UnplugAudioDevice();  // as a headset pulled out: the game learns of it at once
bool AudioDeviceOpen();
struct HeardAudio {
    int64_t firstFrame;        // output frame (44100 per second of the clock) of stereo[0..1]
    std::vector<float> stereo;  // 2 floats per frame, as mixed
};
const std::vector<HeardAudio>& AudioHeard();      // one entry each time a device opened
const std::vector<int64_t>& AudioDeviceTries();   // clock times at which the game tried to open one

}  // namespace headless
