#pragma once
// The real backend: one SDL2 window with a 2D renderer, the keyboard, and the mixer on the
// default SDL audio device (silent, but still timed, while there is none).

#include <SDL.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_worker.h"
#include "platform/backend.h"
#include "platform/images/alpha_tiles.h"
#include "platform/sdl/sdl_frame.h"
#include "platform/sdl/sdl_frame_pacer.h"
#include "platform/window/present_timing.h"

namespace platform {

class SdlAudioDevice;

class SdlBackend : public Backend {
public:
    // `threads` false (a web page has none to give): the sounds are decoded and the audio
    // device opened on the game's own thread, a little at each look at the system.
    explicit SdlBackend(bool threads = true);
    ~SdlBackend() override;

    void SetWindowTitle(const std::string& title) override;
    void SetWindowIcon(const Picture& icon) override;
    bool OpenWindow(int width, int height, int depth, int hertz, int flags) override;
    void ClearScreen() override;
    void PresentFrame(int sync) override;
    FramePacer& Pacer() override { return pacer_; }
    bool Draws() const override { return !pacer_.Hidden(); }  // nobody sees a minimised window
    void PumpEvents() override;
    void WaitBetweenPolls() override { SDL_Delay(pacer_.Hidden() ? kHiddenPollMs : 5); }
    std::shared_ptr<FrameData> MakeFrame(const Picture& picture, const CellRect& cell,
                                         const PictureOrigin& origin) override;
    void KeepPicture(const PictureOrigin& origin, Picture&& picture) override;
    void DrawFrame(const FrameData& frame, const Quad& quad, const DrawState& state) override;
    void DecodeSound(const std::shared_ptr<SoundData>& data, const std::string& name,
                     const unsigned char* bytes, std::size_t size, bool streamed) override;
    void SoundWanted(const std::shared_ptr<SoundData>& data) override;
    int64_t ClockMs() override;
    void SleepMs(int ms) override;

    bool Capture(std::vector<std::uint32_t>& pixels, int& width, int& height);  // see sdl_capture.h
    std::string RendererName() const;
    const FrameDrawing& Drawn() const { return drawn_; }
    const PresentGaps& Gaps() const { return gaps_; }
    const std::vector<int64_t>& KeyFramesShown() const { return keyFramesShown_; }
    SdlRenderer* Textures() { return renderer_.get(); }
    SDL_Window* Window() { return window_; }
    double MsSinceFirstShown() const;

private:
    void HandleEvent(const SDL_Event& event);
    void HandlePadEvent(const SDL_Event& event);
    void HandleWindowEvent(Uint8 what);
    bool HandleWindowKey(const SDL_KeyboardEvent& key);  // fullscreen switch: not the game's
    void FitPictureToWindow();
    void RememberWindowSize();  // the player resized the window: its scale goes into the settings
    void RedrawLastFrame();  // the window was resized or uncovered
    // Copies the pieces_ of the frame, drawn as `look`, whose top-left lands on (left, top),
    // that show within `bounds`.
    void DrawPieces(const SdlFrame& frame, SDL_Texture* texture, const FrameLook& look, int left, int top,
                    SDL_BlendMode blend, const SDL_Rect& bounds);
    // The window pixels a draw in `state` may touch, within the picture's rectangle; the
    // renderer's clip is set to them.
    SDL_Rect ClipTo(const DrawState& state);
    // A clear waits for the first picture drawn after it: where that picture covers the screen
    // with its own opaque pixels (`cover`, in window pixels; empty for none), the black would
    // only be drawn over, so it goes only around.
    void ClearPending(const SDL_Rect& cover);

    // What the frame being drawn and the frame last shown are made of, to show the last one
    // again when the window changes while the game is not drawing (it may be waiting for a key).
    struct DrawnFrame {
        std::weak_ptr<SdlFrame> frame;
        Quad quad;
        DrawState state;
    };
    std::vector<DrawnFrame> drawing_, shown_;
    void PaceToSixtieth();

    std::string title_;
    std::vector<std::uint8_t> icon_;  // RGBA, iconSize_ px square, kept for the window yet to open
    int iconWidth_ = 0, iconHeight_ = 0;
    void ShowIcon();
    bool videoStarted_ = false;
    bool fullscreenRefusalSaid_ = false;  // no window manager grants fullscreen: said once
    SDL_Window* window_ = nullptr;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;  // the gamepads plugged in
    std::shared_ptr<SdlRenderer> renderer_;
    SdlFramePacer pacer_;
    std::unique_ptr<AudioOutput> audio_;  // the device opens once the first frame is out
    SdlAudioDevice* audioDevice_ = nullptr;  // owned by audio_
    bool threads_;
    std::unique_ptr<SoundWorker> worker_;
    bool framePresented_ = false;  // sounds decode and the device opens only once it is out
    std::chrono::steady_clock::time_point firstShown_;  // when the first present returned
    bool frameBegun_ = false;  // cleared, not yet presented
    std::chrono::steady_clock::time_point frameBegan_;  // at the clear
    FrameDrawing drawn_;
    PresentGaps gaps_;
    std::chrono::steady_clock::time_point lastShown_;
    bool keyWaitsForFrame_ = false;  // a key was taken in; the next present is the first to show it
    std::vector<int64_t> keyFramesShown_;
    void TimePresent(std::chrono::steady_clock::time_point shown);
    std::chrono::steady_clock::time_point clockStart_;
    int64_t clockOffsetMs_ = 0;
    double lastPacedMs_ = -1.0;  // when the previous paced present went out
    int gameWidth_ = 800, gameHeight_ = 600;  // the screen the game draws into
    double windowScaleX_ = 0, windowScaleY_ = 0;  // window pixels per pixel of the game's screen
    int viewWidth_ = 0, viewHeight_ = 0;  // the picture's rectangle in the window
    std::vector<TilePiece> pieces_;        // of the frame being drawn
    SDL_Rect clip_{0, 0, 0, 0};            // the renderer's clip; empty when it has none
    bool clearPending_ = false;            // the screen was cleared and nothing drawn since
    bool viewIsWindow_ = false;            // no bars around the picture: the view is the whole window
    bool clipKnown_ = false;               // clip_ is what the renderer has
    static constexpr Uint32 kHiddenPollMs = static_cast<Uint32>(SdlFramePacer::kHiddenRestMs);
    static constexpr int kTiledArea = 128 * 128;  // frames this large are drawn tile by tile
};

// The window backend of this build: an SdlBackend on the desktop.
std::unique_ptr<Backend> MakeWindowBackend();

}  // namespace platform
