// Test control of the headless backend.

#include <stdexcept>
#include <typeinfo>

#include "platform/headless/backend_headless.h"
#include "platform/headless/headless.h"
#include "platform/headless/png_encode.h"
#include "platform/settings_hooks.h"

namespace headless {
namespace {

// Tests step the clock once a pass, so this is a type check, not a dynamic_cast's search.
platform::HeadlessBackend& Active() {
    platform::Backend& backend = platform::ActiveBackend();
    // typeid on a reference to a polymorphic class gives the object's dynamic type, and
    // HeadlessBackend is final, so an exact match is the only way to be one.
    if (typeid(backend) != typeid(platform::HeadlessBackend)) {
        throw std::logic_error("headless control used while another backend is active");
    }
    return static_cast<platform::HeadlessBackend&>(backend);
}

}  // namespace

// Each call builds a new backend, so per-backend state starts over, while cut images live in a
// static store shared by all of them.
void Use() { platform::SetActiveBackend(std::make_unique<platform::HeadlessBackend>()); }

void AdvanceMs(int64_t ms) { Active().Clock().AdvanceBy(ms); }
int64_t NowMs() { return Active().Clock().Now(); }
void SetMsPerPoll(int64_t ms) { Active().Clock().SetMsPerPoll(ms); }
int64_t PollCount() { return Active().PollCount(); }

// The key goes down before its character is typed; a key whose TypedCharOfKey is 0 types nothing.
void PressKey(int key) {
    auto& input = Active().Input();
    input.KeyDown(key);
    if (int c = platform::TypedCharOfKey(key)) input.TypeChar(c);
}

void ReleaseKey(int key) { Active().Input().KeyUp(key); }

void PressKeyboardKey(int key) {
    // TakeWindowKey returns false for Alt itself, so Alt still reaches the game through the
    // bindings while also being remembered for Alt+Enter.
    if (Active().TakeWindowKey(key, true)) return;
    // A key that the bindings map to 0 is dropped.
    if (int gameKey = platform::ActiveSettingsHooks().GameKeyOf(key)) PressKey(gameKey);
}

void ReleaseKeyboardKey(int key) {
    // Releases pass through TakeWindowKey as well, so releasing Alt clears the held state and a
    // released F11 still never reaches the game.
    if (Active().TakeWindowKey(key, false)) return;
    if (int gameKey = platform::ActiveSettingsHooks().GameKeyOf(key)) ReleaseKey(gameKey);
}
void PadButton(platform::PadButton button, bool down, int pad) { Active().PadButtonChanged(pad, button, down); }
void PadAxis(platform::PadAxis axis, int value, int pad) { Active().PadAxisMoved(pad, axis, value); }
void UnplugPad(int pad) { Active().PadUnplugged(pad); }
int FullscreenSwitches() { return Active().FullscreenSwitches(); }
void TypeChar(int c) { Active().Input().TypeChar(c); }
void RequestClose() { Active().Input().RequestClose(); }
void LoseFocus() { Active().Input().LoseFocus(); }

void At(int64_t atMs, std::function<void()> action) { Active().Clock().At(atMs, std::move(action)); }

// Screen() resolves a pending clear first, so a frame cleared but never drawn reads as opaque
// black; a point off the screen reads as 0.
uint32_t Pixel(int x, int y) {
    const auto& screen = Active().Screen();
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return 0;
    return screen.pixels[static_cast<std::size_t>(y) * screen.width + x];
}

// Like Pixel, this applies any pending clear before handing out the buffer.
const std::vector<uint32_t>& Framebuffer() { return Active().Screen().pixels; }
int PresentCount() { return Active().PresentCount(); }
void SetDisplayRefresh(int hertz) { Active().Pacer().SetRefreshRate(hertz); }
FrameRests RestsBetweenFrames() { return {Active().Pacer().Rests(), Active().Pacer().RestedMs()}; }
void ChangeWindow() { Active().Input().WindowChanged(); }
// Screen() applies any pending clear before the buffer is written, so the file matches what Pixel
// would read.
bool WriteFramebufferPng(const std::string& path) { return platform::WritePng(path, Active().Screen()); }
const std::vector<SoundStart>& SoundLog() { return Active().SoundLog(); }
std::string WindowTitle() { return Active().Title(); }
int WindowIconSize() { return Active().IconSize(); }
bool WindowOpen() { return Active().WindowOpen(); }
void SetDrawingEnabled(bool enabled) { Active().SetDrawingEnabled(enabled); }
void SetSoundDecodingEnabled(bool enabled) { Active().SetSoundDecodingEnabled(enabled); }

void PlugInAudioDevice() { Active().PlugInAudioDevice(); }
void UnplugAudioDevice() { Active().UnplugAudioDevice(); }
// True from a successful Open until Close, since only those set and reset the mixer pointer.
bool AudioDeviceOpen() { return Active().SoundCard().IsOpen(); }
const std::vector<HeardAudio>& AudioHeard() { return Active().SoundCard().Heard(); }
const std::vector<int64_t>& AudioDeviceTries() { return Active().SoundCard().Tries(); }

}  // namespace headless
