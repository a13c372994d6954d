#include "platform/sdl/backend_sdl.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_data.h"
#include "platform/images/png_decode.h"
#include "platform/sdl/library_chatter.h"
#include "platform/sdl/fullscreen_grant.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_capture.h"
#include "platform/sdl/sdl_keymap.h"
#include "platform/sdl/sdl_renderer_choice.h"
#include "platform/settings_hooks.h"
#include "platform/system/display_loss.h"
#include "platform/system/stop_signals.h"
#include "platform/window/art_viewport.h"
#include "platform/window/window_choice.h"

namespace platform {
namespace {

constexpr double kSixtiethMs = 1000.0 / 60.0;
constexpr double kTextureBudgetBytes = 10 << 20;  // for the 800 x 600 window

// Whether the frames drawn are counted and timed: only a timing log asks, and otherwise the
// clock is not read around every present for it.
bool timingFrames = false;

SDL_BlendMode SdlBlendOf(int mode) {
    switch (mode) {
    case Blend::SOLID: return SDL_BLENDMODE_NONE;
    case Blend::LIGHT: return SDL_BLENDMODE_ADD;
    case Blend::SHADE: return SDL_BLENDMODE_MOD;
    default: return SDL_BLENDMODE_BLEND;  // alpha, and mask on its cut-out texture
    }
}

// Code points of a UTF-8 string; malformed bytes are dropped.
template <typename Sink>
void ForEachCodePoint(const char* text, Sink sink) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        int length = *p < 0x80 ? 1 : (*p >> 5) == 0x6 ? 2 : (*p >> 4) == 0xE ? 3 : (*p >> 3) == 0x1E ? 4 : 0;
        if (length == 0) {
            ++p;
            continue;
        }
        int code = length == 1 ? *p : *p & (0x7F >> length);
        int i = 1;
        for (; i < length && (p[i] & 0xC0) == 0x80; ++i) code = (code << 6) | (p[i] & 0x3F);
        if (i == length) sink(code);
        p += i;
    }
}

// Once a run, however many backends it makes: the game plays on, on time but silent.
void SayNoSoundDevice() {
    static std::atomic<bool> said{false};
    if (!said.exchange(true)) std::fprintf(stderr, "Quendravox: no sound device: playing without sound\n");
}

}  // namespace

SdlBackend::SdlBackend(bool threads) : threads_(threads), clockStart_(std::chrono::steady_clock::now()) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game handles the stop signals itself
    SDL_SetMainReady();  // the program has a main of its own, not SDL's (which Windows would want)
    // The game seeds its random numbers from the clock, so each run starts the clock at a
    // different small reading; it stays far from the 32-bit limit for weeks.
    using namespace std::chrono;
    clockOffsetMs_ = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000000;
    // Silent but on time from the start; the device itself is opened after the first frame.
    auto device = std::make_unique<SdlAudioDevice>();
    audioDevice_ = device.get();
    audio_ = std::make_unique<AudioOutput>(mixer_, [this] { return ClockMs(); }, std::move(device), threads_);
    audio_->WhenNoDeviceAtFirst(SayNoSoundDevice);
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    mixer_->Detach();
    worker_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_->renderer);
        renderer_->renderer = nullptr;
    }
    for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlBackend::SetWindowTitle(const std::string& title) {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlBackend::SetWindowIcon(const Picture& icon) {
    icon_ = icon.rgba;
    iconWidth_ = icon.width;
    iconHeight_ = icon.height;
    ShowIcon();
}

void SdlBackend::ShowIcon() {
    if (!window_ || icon_.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon_.data(), iconWidth_, iconHeight_, 32,
                                                              iconWidth_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

namespace {

// Drivers that put nothing on a screen count only when asked for by name (SDL_VIDEODRIVER).
bool ShowsAWindow(const char* driver) {
    if (!driver) return false;
    if (const char* wanted = SDL_getenv("SDL_VIDEODRIVER"); wanted && *wanted) return true;
    const std::string name = driver;
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

}  // namespace

bool SdlBackend::OpenWindow(int width, int height, int depth, int, int) {
    if (window_) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const bool accelerated = WantAcceleratedRenderer();
    // Otherwise SDL would put even the software renderer's window surface on OpenGL.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    WatchForDisplayLoss();  // the connection may break while the window is still being made
    HushDisplayLibrary(true);  // a missing compositor is told by the game's own line, if need be
    const bool videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    HushDisplayLibrary(false);
    if (!videoStarted) return false;
    WatchForDisplayLoss();  // again, in case the video driver put in a handler of its own
    if (!ShowsAWindow(SDL_GetCurrentVideoDriver())) {
        // When the display cannot be reached SDL falls through to drivers that draw nowhere;
        // a game running invisibly would be worse than saying there is no window.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    videoStarted_ = true;
    const WindowChoice& choice = ChosenWindow();
    int windowWidth = width, windowHeight = height;  // the game still draws into width x height
    if (choice.artScale > 0) {
        windowWidth = kArtWidth * choice.artScale;
        windowHeight = kArtHeight * choice.artScale;
    }
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (depth != 0) flags |= SDL_WINDOW_FULLSCREEN;
    else if (choice.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight, flags);
    SDL_Renderer* renderer = nullptr;
    if (window_) {
        // No SDL_RENDERER_PRESENTVSYNC yet: the screens before play pace themselves, and paced
        // play asks for it once it begins (sdl_frame_pacer.h).
        if (accelerated) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
        return false;
    }
    renderer_ = std::make_shared<SdlRenderer>();
    renderer_->renderer = renderer;
    renderer_->ChooseTextureFormats(SDL_GetWindowPixelFormat(window_));
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const int hertz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    // The software renderer only pretends to wait for the display; the others may really do.
    const bool mayWait = ChosenFramePacing() == FramePacing::DISPLAY && RendererName() != "software";
    pacer_.Begin(renderer, hertz, mayWait);
    gameWidth_ = width;
    gameHeight_ = height;
    SDL_SetWindowMinimumSize(window_, kArtWidth, kArtHeight);
    ShowIcon();
    FitPictureToWindow();
    SDL_StartTextInput();
    ClearScreen();
    return true;
}

void SdlBackend::FitPictureToWindow() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_->renderer, &width, &height) != 0) return;
    const ArtViewport view = FitArt(width, height);
    // Drawing is in window pixels within the picture's rectangle: the frames place themselves
    // there, every art pixel onto artScale x artScale window pixels.
    SDL_RenderSetScale(renderer_->renderer, 1.0f, 1.0f);
    const SDL_Rect rect{view.x, view.y, view.width, view.height};
    SDL_RenderSetViewport(renderer_->renderer, &rect);
    const double scaleX = static_cast<double>(view.width) / gameWidth_, scaleY = static_cast<double>(view.height) / gameHeight_;
    if (scaleX != windowScaleX_ || scaleY != windowScaleY_) {
        renderer_->DropAllTextures();  // made for the old size
        // The textures of a frame of play fit in the budget at any size.
        renderer_->budgetBytes = static_cast<std::size_t>(kTextureBudgetBytes * std::max(1.0, scaleX * scaleY));
    }
    windowScaleX_ = scaleX;
    windowScaleY_ = scaleY;
    viewWidth_ = view.width;
    viewHeight_ = view.height;
    viewIsWindow_ = view.x == 0 && view.y == 0 && view.width == width && view.height == height;
    clipKnown_ = false;  // the renderer's clip is relative to the viewport just set
}

void SdlBackend::RedrawLastFrame() {
    if (!renderer_) return;
    FitPictureToWindow();
    SDL_SetRenderDrawColor(renderer_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer_->renderer);
    clearPending_ = false;
    std::vector<DrawnFrame> frames;
    frames.swap(shown_);
    for (const DrawnFrame& drawn : frames)
        if (auto frame = drawn.frame.lock()) DrawFrame(*frame, drawn.quad, drawn.state);
    drawing_.clear();
    shown_ = std::move(frames);
    SDL_RenderPresent(renderer_->renderer);
}

void SdlBackend::HandleWindowEvent(Uint8 what) {
    switch (what) {
    case SDL_WINDOWEVENT_FOCUS_LOST: input_.LoseFocus(); return;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: pacer_.SetHidden(true); return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: pacer_.SetHidden(false); return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        pacer_.SetHidden(false);
        if (what == SDL_WINDOWEVENT_SIZE_CHANGED) RememberWindowSize();
        RedrawLastFrame();
        input_.WindowChanged();
        return;
    default: return;
    }
}

bool SdlBackend::HandleWindowKey(const SDL_KeyboardEvent& key) {
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (key.keysym.sym != SDLK_F11 && !(alt && (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER)))
        return false;
    if (key.type == SDL_KEYDOWN && !key.repeat && window_) {
        const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        // Asking when nobody grants it would change nothing on the screen, only what SDL
        // believes of the window, and its size would then go into the settings.
        if (!FullscreenCanBeGranted(window_)) {
            if (!fullscreenRefusalSaid_)
                std::fprintf(stderr, "Quendravox: no window manager here to make the window fullscreen\n");
            fullscreenRefusalSaid_ = true;
            return true;
        }
        if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
            ActiveSettingsHooks().RememberFullscreen(!fullscreen);
    }
    return true;
}

void SdlBackend::RememberWindowSize() {
    // Only a window the player sized: a fullscreen one says nothing about the window wanted.
    if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    ActiveSettingsHooks().RememberWindowScale(FitArt(width, height).artScale);
}

void SdlBackend::ClearScreen() {
    drawing_.clear();
    if (!renderer_ || pacer_.Hidden()) return;
    if (timingFrames && !frameBegun_) {
        frameBegun_ = true;
        frameBegan_ = std::chrono::steady_clock::now();
    }
    clearPending_ = true;
}

void SdlBackend::ClearPending(const SDL_Rect& cover) {
    if (!clearPending_ || !renderer_) return;
    clearPending_ = false;
    SDL_SetRenderDrawColor(renderer_->renderer, 0, 0, 0, 255);
    // The bars beside a picture that does not fill the window are cleared with it.
    if (SDL_RectEmpty(&cover) || !viewIsWindow_) {
        SDL_RenderClear(renderer_->renderer);
        return;
    }
    if (!SDL_RectEmpty(&clip_)) {
        SDL_RenderSetClipRect(renderer_->renderer, nullptr);
        clip_ = SDL_Rect{0, 0, 0, 0};
    }
    const int right = cover.x + cover.w, bottom = cover.y + cover.h;
    const SDL_Rect around[] = {{0, 0, viewWidth_, cover.y},
                               {0, bottom, viewWidth_, viewHeight_ - bottom},
                               {0, cover.y, cover.x, cover.h},
                               {right, cover.y, viewWidth_ - right, cover.h}};
    for (const SDL_Rect& part : around)
        if (!SDL_RectEmpty(&part)) SDL_RenderFillRect(renderer_->renderer, &part);
}

void SdlBackend::PaceToSixtieth() {
    auto nowMs = [this] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clockStart_).count();
    };
    double target = lastPacedMs_ + kSixtiethMs;
    double now = nowMs();
    if (lastPacedMs_ >= 0 && now < target) {
        SDL_Delay(static_cast<Uint32>(std::lround(target - now)));
        lastPacedMs_ = target;
    } else {
        lastPacedMs_ = now;  // first paced present, or already late: pace from here
    }
}

void SdlBackend::PresentFrame(int sync) {
    using Clock = std::chrono::steady_clock;
    const bool timed = timingFrames;
    auto timedNow = [timed] { return timed ? Clock::now() : Clock::time_point{}; };
    const Clock::time_point drawn = timedNow();
    if (pacer_.Hidden()) {
        // Nothing was drawn: the frame last shown stays, to be shown again when uncovered.
        drawing_.clear();
        frameBegun_ = false;
        if (sync == PresentSync::PACED) SDL_Delay(static_cast<Uint32>(SdlFramePacer::kHiddenRestMs));
        return;
    }
    if (sync == PresentSync::PACED && !pacer_.PresentsWait()) PaceToSixtieth();
    ClearPending(SDL_Rect{0, 0, 0, 0});
    if (renderer_) {
        const Clock::time_point presenting = timedNow();
        pacer_.Presenting();
        SDL_RenderPresent(renderer_->renderer);
        pacer_.FramePresented();
        // When the first frame went out is always known: the title's figure is measured from it.
        const Clock::time_point shown = framePresented_ ? timedNow() : Clock::now();
        if (!framePresented_) firstShown_ = shown;
        if (timed) {
            TimePresent(shown);
            ++drawn_.frames;
            drawn_.seconds += std::chrono::duration<double>(shown - presenting).count();
            if (frameBegun_) drawn_.seconds += std::chrono::duration<double>(drawn - frameBegan_).count();
        }
        renderer_->FrameShown();
    }
    frameBegun_ = false;
    shown_.swap(drawing_);
    drawing_.clear();
    if (!framePresented_) {
        framePresented_ = true;
        // Looking for pads takes a while and the title need not wait for it. Pads plugged in
        // already are announced as added at the next poll, like those plugged in later.
        // Without the subsystem the game still plays from the keyboard.
        if (videoStarted_) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (worker_) worker_->Begin();
        audio_->OpenInBackground();
    }
}

void SdlBackend::TimePresent(std::chrono::steady_clock::time_point shown) {
    if (drawn_.frames > 0) {
        const double gap = std::chrono::duration<double, std::milli>(shown - lastShown_).count();
        if (gap <= PresentGaps::kLongestMs) {
            ++gaps_.count;
            gaps_.sumMs += gap;
            gaps_.sumSquaresMs += gap * gap;
        } else {
            ++gaps_.longer;
        }
    }
    lastShown_ = shown;
    if (keyWaitsForFrame_) {
        keyWaitsForFrame_ = false;
        keyFramesShown_.push_back(
            std::chrono::duration_cast<std::chrono::nanoseconds>(shown.time_since_epoch()).count());
    }
}

void SdlBackend::PumpEvents() {
    // Asked once a pass of whichever loop runs (and by a wait for a key), never per query.
    audio_->Poll();
    mixer_->Refill();
    if (worker_) {
        worker_->Step();
        if (std::string failure = worker_->TakeFailure(); !failure.empty()) throw AssetError(failure);
    }
    if (!videoStarted_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: {
        if (HandleWindowKey(event.key)) return;
        int key = ActiveSettingsHooks().GameKeyOf(VirtualKeyOf(event.key.keysym.sym));
        if (key == 0) return;
        if (event.key.repeat) input_.KeyRepeat(key);
        else input_.KeyDown(key);
        if (timingFrames && !event.key.repeat) keyWaitsForFrame_ = true;
        // Text input carries the printable characters; the control keys type theirs here.
        if (key == 8 || key == 9 || key == 13 || key == 27) input_.TypeChar(TypedCharOfKey(key));
        return;
    }
    case SDL_KEYUP: {
        if (HandleWindowKey(event.key)) return;
        int key = ActiveSettingsHooks().GameKeyOf(VirtualKeyOf(event.key.keysym.sym));
        if (key != 0) input_.KeyUp(key);
        return;
    }
    case SDL_TEXTINPUT:
        ForEachCodePoint(event.text.text, [this](int c) { input_.TypeChar(c); });
        return;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        return;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        HandlePadEvent(event);
        return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The graphics device was reset under the window (on Windows: a driver update or crash,
        // a remote session) and the textures went with it: they are made again from the
        // pictures, and the last frame is shown again until the next one is drawn.
        if (renderer_) renderer_->DropAllTextures();
        RedrawLastFrame();
        return;
    case SDL_QUIT:  // also sent when the last window's close button is pressed
        input_.RequestClose();
        return;
    case SDL_AUDIODEVICEREMOVED:
        if (!event.adevice.iscapture && audioDevice_ && audioDevice_->Is(event.adevice.which)) {
            audio_->DeviceLost();
            // A device opened later may get the same id; older news must not close it.
            SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);
        }
        return;
    default:
        return;
    }
}

namespace {

PadButton PadButtonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::SOUTH;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::EAST;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::WEST;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::NORTH;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::START;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::BACK;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPAD_RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPAD_DOWN;
    default: return PadButton::OTHER;
    }
}

PadAxis PadAxisOf(Uint8 axis) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return PadAxis::LEFT_X;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) return PadAxis::LEFT_Y;
    return PadAxis::OTHER;
}

}  // namespace

void SdlBackend::HandlePadEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:  // `which` is a device index here, an instance id elsewhere
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (!controllers_.emplace(id, controller).second) SDL_GameControllerClose(controller);  // open already
        }
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        PadUnplugged(event.cdevice.which);
        if (auto found = controllers_.find(event.cdevice.which); found != controllers_.end()) {
            SDL_GameControllerClose(found->second);
            controllers_.erase(found);
        }
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        PadButtonChanged(event.cbutton.which, PadButtonOf(event.cbutton.button),
                         event.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    case SDL_CONTROLLERAXISMOTION:
        PadAxisMoved(event.caxis.which, PadAxisOf(event.caxis.axis), event.caxis.value);
        return;
    default:
        return;
    }
}

std::shared_ptr<FrameData> SdlBackend::MakeFrame(const Picture& picture, const CellRect& cell,
                                                 const PictureOrigin& origin) {
    return std::make_shared<SdlFrame>(picture, cell, origin);
}

void SdlBackend::KeepPicture(const PictureOrigin& origin, Picture&& picture) {
    // A picture is mostly drawn soon after it is loaded (the title, a room just entered): its
    // textures are then made from these pixels instead of decoding the PNG a second time.
    if (renderer_) renderer_->Keep(origin, std::move(picture));
}

namespace {

// The whole number n when `value` is n, within what float sums of whole numbers can be off by.
int WholeScale(double value) {
    const double whole = std::round(value);
    return whole >= 1 && std::fabs(value - whole) < 1e-4 ? static_cast<int>(whole) : 0;
}

// The first window pixel whose centre lies at or after `edge`, as the headless screen counts.
int FirstCovered(double edge) { return static_cast<int>(std::ceil(edge - 0.5)); }

}  // namespace

SDL_Rect SdlBackend::ClipTo(const DrawState& state) {
    SDL_Rect wanted{0, 0, viewWidth_, viewHeight_};
    if (state.clipped) {
        // Edges between screen pixels land where the frames' edges would, on the same window pixels.
        const int left = FirstCovered(state.clipX * windowScaleX_), top = FirstCovered(state.clipY * windowScaleY_);
        const int right = FirstCovered((static_cast<double>(state.clipX) + state.clipWidth) * windowScaleX_);
        const int bottom = FirstCovered((static_cast<double>(state.clipY) + state.clipHeight) * windowScaleY_);
        const SDL_Rect asked{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
        if (!SDL_IntersectRect(&asked, &wanted, &wanted)) wanted = SDL_Rect{0, 0, 0, 0};
    }
    const bool none = !state.clipped;
    const bool applied =
        clipKnown_ && (none ? SDL_RectEmpty(&clip_) == SDL_TRUE : SDL_RectEquals(&clip_, &wanted) == SDL_TRUE);
    if (!applied && !SDL_RectEmpty(&wanted)) {
        SDL_RenderSetClipRect(renderer_->renderer, none ? nullptr : &wanted);
        clip_ = none ? SDL_Rect{0, 0, 0, 0} : wanted;
        clipKnown_ = true;
    }
    return wanted;
}

void SdlBackend::DrawFrame(const FrameData& frame, const Quad& quad, const DrawState& state) {
    auto* own = dynamic_cast<const SdlFrame*>(&frame);
    if (!own || !renderer_) return;
    auto* drawn = const_cast<SdlFrame*>(own);
    // In window pixels from the top-left of the picture.
    const double x0 = quad.x0 * windowScaleX_, x1 = quad.x1 * windowScaleX_;
    const double y0 = quad.y0 * windowScaleY_, y1 = quad.y1 * windowScaleY_;
    const double width = std::fabs(x1 - x0), height = std::fabs(y1 - y0);
    if (!(width > 0) || !(height > 0) || !std::isfinite(width + height)) return;
    drawing_.push_back({drawn->shared_from_this(), quad, state});

    const SDL_Rect bounds = ClipTo(state);
    if (SDL_RectEmpty(&bounds) || std::max(x0, x1) <= bounds.x || std::min(x0, x1) >= bounds.x + bounds.w || std::max(y0, y1) <= bounds.y ||
        std::min(y0, y1) >= bounds.y + bounds.h)
        return;  // nothing of it shows

    const int mode = EffectiveBlend(state.blend);
    // Blends that leave the screen alone under clear pixels: a wholly clear frame (the space
    // between two words) changes nothing.
    const bool skipsClear = mode == Blend::ALPHA || mode == Blend::MASK || mode == Blend::LIGHT;
    if (skipsClear && own->Clear()) return;
    const bool usesAlpha = mode == Blend::ALPHA || mode == Blend::LIGHT;
    const Uint8 alpha = usesAlpha ? static_cast<Uint8>(std::lround(state.alpha * 255.0f)) : 255;
    FrameLook look;
    look.mask = mode == Blend::MASK;
    look.scaleX = WholeScale(width / own->Width());
    look.scaleY = WholeScale(height / own->Height());
    const bool whole = look.scaleX > 0 && look.scaleY > 0;
    if (whole) {
        look.mirrorX = x1 < x0;
        look.mirrorY = y1 < y0;
    } else {
        look.scaleX = look.scaleY = 1;  // drawn at its own size and scaled by SDL
    }
    SDL_Texture* texture = drawn->Texture(renderer_, look);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(state.red), static_cast<Uint8>(state.green),
                           static_cast<Uint8>(state.blue));
    SDL_SetTextureAlphaMod(texture, alpha);
    // Blending an opaque pixel at full alpha only copies it, and copying is much cheaper.
    const bool copiesOpaque = (mode == Blend::ALPHA && alpha == 255) || mode == Blend::MASK;
    const SDL_BlendMode blend = SdlBlendOf(mode);
    const auto clearFirst = [&](const SDL_Rect& cover) {
        if (!clearPending_) return;
        ClearPending(cover);
        ClipTo(state);  // the clear may have lifted it
    };

    if (!whole) {
        clearFirst(SDL_Rect{0, 0, 0, 0});
        SDL_SetTextureBlendMode(texture, own->Opaque() && copiesOpaque ? SDL_BLENDMODE_NONE : blend);
        const SDL_FRect target{static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
                               static_cast<float>(width), static_cast<float>(height)};
        int flip = SDL_FLIP_NONE;
        if (x1 < x0) flip |= SDL_FLIP_HORIZONTAL;
        if (y1 < y0) flip |= SDL_FLIP_VERTICAL;
        SDL_RenderCopyExF(renderer_->renderer, texture, nullptr, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }

    // Copied pixel for pixel onto the very pixels the headless screen would cover.
    const int left = FirstCovered(std::min(x0, x1)), top = FirstCovered(std::min(y0, y1));
    const int sx = look.scaleX, sy = look.scaleY;
    // Opaque frames copied whole go in one piece: tiles would only split the same copy.
    const bool copiedWhole = own->Opaque() && copiesOpaque;
    if (!skipsClear || copiedWhole || own->Width() * own->Height() < kTiledArea) {
        SDL_SetTextureBlendMode(texture, copiedWhole ? SDL_BLENDMODE_NONE : blend);
        const SDL_Rect target{left, top, own->Width() * sx, own->Height() * sy};
        SDL_Rect cover{0, 0, 0, 0};
        if (copiedWhole && !SDL_IntersectRect(&target, &bounds, &cover)) cover = SDL_Rect{0, 0, 0, 0};
        clearFirst(cover);
        SDL_RenderCopy(renderer_->renderer, texture, nullptr, &target);
        return;
    }
    // Large and mostly clear pictures (the room foregrounds) go tile by tile: clear tiles are
    // left out, opaque ones copied. Even OpenGL without graphics hardware (Mesa's llvmpipe)
    // makes the few dozen draws faster than it blends the whole picture.
    const int drawnFrom = mode == Blend::MASK ? 128 : 1;
    const int wholeFrom = !copiesOpaque ? 256 : mode == Blend::MASK ? 128 : 255;
    PiecesToDraw(own->Tiles(), own->Width(), own->Height(), drawnFrom, wholeFrom, pieces_);
    clearFirst(SDL_Rect{0, 0, 0, 0});
    DrawPieces(*own, texture, look, left, top, blend, bounds);
}

void SdlBackend::DrawPieces(const SdlFrame& frame, SDL_Texture* texture, const FrameLook& look, int left, int top,
                            SDL_BlendMode blend, const SDL_Rect& bounds) {
    const int sx = look.scaleX, sy = look.scaleY;
    SDL_BlendMode current = SDL_BLENDMODE_INVALID;
    for (const TilePiece& piece : pieces_) {
        // The piece's place in the texture, which is mirrored when the frame is.
        const int tx = look.mirrorX ? (frame.Width() - piece.x - piece.width) * sx : piece.x * sx;
        const int ty = look.mirrorY ? (frame.Height() - piece.y - piece.height) * sy : piece.y * sy;
        const SDL_Rect source{tx, ty, piece.width * sx, piece.height * sy};
        const SDL_Rect target{left + tx, top + ty, source.w, source.h};
        if (!SDL_HasIntersection(&target, &bounds)) continue;
        const SDL_BlendMode wanted = piece.copy ? SDL_BLENDMODE_NONE : blend;
        if (wanted != current) SDL_SetTextureBlendMode(texture, current = wanted);
        SDL_RenderCopy(renderer_->renderer, texture, &source, &target);
    }
}

void SdlBackend::DecodeSound(const std::shared_ptr<SoundData>& data, const std::string& name,
                             const unsigned char* bytes, std::size_t size, bool streamed) {
    if (!worker_) {
        worker_ = std::make_unique<SoundWorker>(threads_);
        if (framePresented_) worker_->Begin();
    }
    worker_->Enqueue(data, name, bytes, size, streamed);
}

void SdlBackend::SoundWanted(const std::shared_ptr<SoundData>& data) {
    if (worker_ && data && !data->ready.load(std::memory_order_acquire)) worker_->Prioritise(data);
}

void SdlBackend::SleepMs(int ms) {
    // In short pieces, so that a stop signal never waits for a long pause to run out.
    constexpr int kPieceMs = 10;
    const int64_t end = ClockMs() + ms;
    for (int64_t left = ms; left > 0 && !StopRequested(); left = end - ClockMs())
        SDL_Delay(static_cast<Uint32>(std::min<int64_t>(left, kPieceMs)));
}

int64_t SdlBackend::ClockMs() {
    using namespace std::chrono;
    return clockOffsetMs_ + duration_cast<milliseconds>(steady_clock::now() - clockStart_).count();
}

}  // namespace platform

void UseSdlBackend() { platform::SetActiveBackend(platform::MakeWindowBackend()); }

namespace platform {

bool SdlBackend::Capture(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    if (!renderer_) return false;
    if (SDL_GetRendererOutputSize(renderer_->renderer, &width, &height) != 0) return false;
    ClearPending(SDL_Rect{0, 0, 0, 0});
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    return SDL_RenderReadPixels(renderer_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                width * 4) == 0;
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_->renderer, &info) != 0 || !info.name) return {};
    return info.name;
}

double SdlBackend::MsSinceFirstShown() const {
    if (!framePresented_ || !renderer_) return -1.0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - firstShown_).count();
}

namespace {

SdlBackend* ActiveSdlBackend() { return dynamic_cast<SdlBackend*>(&ActiveBackend()); }

}  // namespace

std::string SdlRendererName() {
    SdlBackend* backend = ActiveSdlBackend();
    return backend ? backend->RendererName() : std::string();
}

std::size_t SdlTextureBytes() {
    SdlBackend* backend = ActiveSdlBackend();
    return backend && backend->Textures() ? backend->Textures()->heldBytes : 0;
}

std::size_t SdlTextureBytes(const ImagePtr& image, int frame) {
    if (!image || frame < 0 || frame >= image->frameCount()) return 0;
    auto* own = dynamic_cast<const SdlFrame*>(image->frames[frame].get());
    return own ? own->TextureBytes() : 0;
}

bool SetSdlTextureBudget(std::size_t bytes) {
    SdlBackend* backend = ActiveSdlBackend();
    if (!backend || !backend->Textures()) return false;
    backend->Textures()->budgetBytes = bytes;
    return true;
}

bool ResizeSdlWindow(int width, int height) {
    SdlBackend* backend = ActiveSdlBackend();
    if (!backend || !backend->Window()) return false;
    SDL_SetWindowSize(backend->Window(), width, height);
    return true;
}

bool ResetSdlGraphicsDevice() {
    SdlBackend* backend = ActiveSdlBackend();
    if (!backend || !backend->Window()) return false;
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    return SDL_PushEvent(&reset) == 1;
}

bool CaptureSdlScreen(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    SdlBackend* backend = ActiveSdlBackend();
    return backend && backend->Capture(pixels, width, height);
}

}  // namespace platform

void TimeFramesDrawn() { platform::timingFrames = true; }

FrameDrawing WindowFramesDrawn() {
    platform::SdlBackend* backend = platform::ActiveSdlBackend();
    return backend ? backend->Drawn() : FrameDrawing{};
}

PresentGaps WindowPresentGaps() {
    platform::SdlBackend* backend = platform::ActiveSdlBackend();
    return backend ? backend->Gaps() : PresentGaps{};
}

std::vector<int64_t> KeyFramesShownNs() {
    platform::SdlBackend* backend = platform::ActiveSdlBackend();
    return backend ? backend->KeyFramesShown() : std::vector<int64_t>{};
}

double MsSinceFirstFrameShown() {
    platform::SdlBackend* backend = platform::ActiveSdlBackend();
    return backend ? backend->MsSinceFirstShown() : -1.0;
}
