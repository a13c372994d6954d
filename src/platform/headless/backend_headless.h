#pragma once
// The backend for tests and tools: no window, no device, nothing waits in real time. Its
// clock is virtual, its screen is a framebuffer the draw calls really render into, and it
// logs every sound that starts.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_audio_device.h"
#include "platform/headless/raster.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_display_pacer.h"
#include "platform/images/png_decode.h"

namespace platform {

struct HeadlessFrame : FrameData {
    PixelBuffer pixels;  // 0xAARRGGBB
};

class HeadlessBackend final : public Backend {
public:
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

    HeadlessBackend();
    ~HeadlessBackend() override;

    void SetWindowTitle(const std::string& title) override { title_ = title; }
    void SetWindowIcon(const Picture& icon) override { iconSize_ = icon.width; }
    int IconSize() const { return iconSize_; }
    bool OpenWindow(int width, int height, int depth, int hertz, int flags) override;
    void ClearScreen() override;
    void PresentFrame(int sync) override;
    VirtualDisplayPacer& Pacer() override { return pacer_; }
    void PumpEvents() override;
    void WaitBetweenPolls() override;
    std::shared_ptr<FrameData> MakeFrame(const Picture& picture, const CellRect& cell,
                                         const PictureOrigin& origin) override;
    void DrawFrame(const FrameData& frame, const Quad& quad, const DrawState& state) override;
    bool Draws() const override { return drawingEnabled_; }
    // Headless frames never change, so every headless backend of the run shares them: a room
    // entered again or the next game of a long run cuts no picture twice.
    ImagePtr KeptImage(const ImageCut& cut) override;
    void KeepImage(const ImageCut& cut, const TImage& image) override;
    void DecodeSound(const std::shared_ptr<SoundData>& data, const std::string& name,
                     const unsigned char* bytes, std::size_t size, bool streamed) override;
    int64_t ClockMs() override { return clock_.Now(); }
    void SleepMs(int ms) override;

    VirtualClock& Clock() { return clock_; }
    const PixelBuffer& Screen();  // as drawn so far
    int PresentCount() const { return presents_; }
    int64_t PollCount() const { return polls_; }
    const std::vector<headless::SoundStart>& SoundLog() const { return soundLog_; }
    const std::string& Title() const { return title_; }
    bool WindowOpen() const { return windowOpen_; }
    void SetDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }
    void SetSoundDecodingEnabled(bool enabled) { soundDecodingEnabled_ = enabled; }
    HeadlessAudioDevice& SoundCard() { return *audioDevice_; }
    void PlugInAudioDevice();
    void UnplugAudioDevice();
    // As the real window does: F11, and Enter while Alt is held, switch fullscreen (here they
    // are only counted) and never reach the game. True when `key` was one of them.
    bool TakeWindowKey(int key, bool down) {
        constexpr int kEnter = 13, kAlt = 18, kF11 = 122;
        if (key == kAlt) altDown_ = down;
        if (key != kF11 && !(key == kEnter && altDown_)) return false;
        if (down) ++fullscreenSwitches_;
        return true;
    }
    int FullscreenSwitches() const { return fullscreenSwitches_; }

private:
    void LookAtTheSystem();  // one poll: the clock moves, the audio device pulls and is tried
    void ClearAround(const PixelRect& kept);  // blacks the screen but for `kept`

    VirtualClock clock_;
    VirtualDisplayPacer pacer_{clock_};
    PixelBuffer screen_;
    bool clearPending_ = false;
    int presents_ = 0;
    int64_t polls_ = 0;
    bool altDown_ = false;
    int fullscreenSwitches_ = 0;
    std::vector<headless::SoundStart> soundLog_;
    std::string title_;
    int iconSize_ = 0;
    bool windowOpen_ = false;
    bool drawingEnabled_ = true;
    bool soundDecodingEnabled_ = true;
    HeadlessAudioDevice* audioDevice_ = nullptr;  // owned by audio_
    std::unique_ptr<AudioOutput> audio_;
};

}  // namespace platform
