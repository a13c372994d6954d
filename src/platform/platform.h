#pragma once
// The whole contract between the game and the machine it runs on. Nothing outside
// src/platform/ includes SDL, libpng or libvorbis; the game calls only what is declared
// here. Two backends implement it: SDL2 (the real window) and headless (tests, tools).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/tlist.h"

// ---------------------------------------------------------------- records

struct FrameData;  // one frame's pixels and its backend texture (backend-private)

struct TImage {
    int width = 0;          // px, one frame (the cell size for strips)
    int height = 0;         // px
    int flags = 0;          // load flags, always 0 in the game
    float handle_x = 0.0f;  // px from the frame's top-left: the point placed at the draw position
    float handle_y = 0.0f;
    std::vector<std::shared_ptr<FrameData>> frames;  // in cell order

    int frameCount() const { return static_cast<int>(frames.size()); }
};
using ImagePtr = std::shared_ptr<TImage>;

struct TChannel;
using ChannelPtr = std::shared_ptr<TChannel>;

struct SoundData;  // decoded samples (backend-private; may still be decoding)

struct TSound {
    std::string name;  // embedded name, without the "incbin::" prefix
    bool loops = false;
    std::shared_ptr<SoundData> data;

    ChannelPtr Play(const ChannelPtr& channel);  // same as PlayOnChannel(this, channel)
    void Cue(const ChannelPtr& channel);         // same as ::Cue(this, channel)
};
using SoundPtr = std::shared_ptr<TSound>;

// A playback voice. Operations on a channel that never had a sound do nothing.
struct TChannel {
    virtual ~TChannel() = default;
    virtual void Stop() = 0;
    virtual void SetPaused(int paused) = 0;
    virtual void SetVolume(float volume) = 0;  // 0..1
    virtual void SetPan(float pan) = 0;        // -1..1
    virtual void SetDepth(float depth) = 0;    // accepted, no audible effect
    virtual void SetRate(float rate) = 0;      // playback speed factor, 1 = normal
    virtual int Playing() const = 0;           // 1 while a sound is playing (not paused, not ended)
    int id = 0;                                // unique per channel, for the sound log
};

struct TEvent {
    int id = 0;      // one of EventIds
    int source = 0;
    int data = 0;    // virtual-key code for key events
    int mods = 0;
    int x = 0, y = 0;
    int extra = 0;
};

// Virtual-key codes the game uses as literal numbers.
namespace Keys {
enum Code : int {
    ESCAPE = 27,
    P = 80,  // pause
    LEFT = 37,
    UP = 38,
    RIGHT = 39,
    DOWN = 40,
    S = 83,
    X = 88,
    Z = 90,
};
}  // namespace Keys

namespace EventIds {
enum Id : int {
    KEY_DOWN = 513,
    KEY_UP = 514,
    KEY_REPEAT = 516,
    CLOSE = 259,  // the window's close button
};
}  // namespace EventIds

// How SetBlend mixes a drawn frame with what the screen holds. Any other number draws as ALPHA.
namespace Blend {
enum Mode : int {
    MASK = 1,   // copied where the frame's alpha is at least half, the screen kept elsewhere
    SOLID = 2,  // every pixel copied, alpha ignored
    ALPHA = 3,  // mixed by the frame's alpha times SetAlpha
    LIGHT = 4,  // added to the screen (glows, flashes)
    SHADE = 5,  // multiplies the screen (shadows)
};
}  // namespace Blend

// When PresentFrame shows the frame.
namespace PresentSync {
enum When : int {
    AT_ONCE = 0,  // shown now; the loop paces itself
    PACED = -1,   // shown at the next 1/60 s of the clock
};
}  // namespace PresentSync

// Thrown by loaders when an embedded asset is missing or does not decode; names the asset.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------- backend

// The real backend (SDL2 window, renderer, audio). The game's main selects it first;
// tests select the headless backend instead (platform/headless.h).
void UseSdlBackend();

// SIGTERM, SIGINT and SIGHUP end the game with status 0: QuitPending() turns true, and a game
// that cannot end by itself within a short grace is ended for it. The program calls it once,
// first thing; tests never do.
void InstallStopSignals();

// ---------------------------------------------------------------- embedded files

void RegisterEmbeddedFile(const std::string& name, const unsigned char* bytes, std::size_t size);

// ---------------------------------------------------------------- window and frame

void SetWindowTitle(const std::string& title);
// The window's icon, from a PNG file in memory (before or after the window opens). Bytes that
// are no picture leave the icon as it was.
void SetWindowIcon(const unsigned char* png, std::size_t size);
// Returns false (after printing nothing) when no window can be opened, e.g. no display.
bool OpenWindow(int width, int height, int depth, int hertz, int flags);
void ClearScreen();
void PresentFrame(int sync);  // one of PresentSync
int64_t FramesPresented();    // PresentFrame calls so far, on any backend
// The frames put on the window since TimeFramesDrawn and the time they took to draw, each
// from the clear before it to the end of its present, pacing and polling left out. None
// without a window, or before TimeFramesDrawn.
struct FrameDrawing {
    int64_t frames = 0;
    double seconds = 0.0;
};
void TimeFramesDrawn();
FrameDrawing WindowFramesDrawn();
// When the window showed its first frame, in ms before now; negative while it has not.
double MsSinceFirstFrameShown();
int CloseRequested();         // 1 once per close request, then 0
// 1 once after the window was resized or uncovered since the last call, then 0: a screen that
// draws only when something changes draws again then.
int WindowChanged();
// Before OpenWindow: open fullscreen (borderless, the whole desktop), and/or a window of
// `artScale` screen pixels per art pixel (the art is 400 x 300). false and 0 leave the choice as
// it was (first: a window of the size OpenWindow asks for).
void ChooseWindow(bool fullscreen, int artScale);
// Sticky: true from the first close request (or stop signal) on, never reset. Blocking screens
// check it so that closing the window always ends the program, whoever consumed CloseRequested().
bool QuitPending();

// ---------------------------------------------------------------- frame pacing

// How play keeps time with the screen. DISPLAY: one logic step and one frame a refresh of the
// display, resting in between. UNPACED: a logic step on every pass, as fast as the machine
// goes, and a frame at most every 2 ms, presented at once.
enum class FramePacing { DISPLAY, UNPACED };
// Before OpenWindow: the window may ask the display to pace its presents.
void ChooseFramePacing(FramePacing pacing);
FramePacing ChosenFramePacing();
// Paced play calls it once a pass, before its poll: it rests until the next frame is due, so
// that the keys taken in right after show in the frame presented at the end of the pass. The
// backend decides how: the display's refresh, a virtual one, a browser's animation frame.
void WaitForNextFrame();
// A screen that shows a still picture, paced or not, rests here between two polls: about a
// refresh of the display (1/60 s), longer while the window is minimised or hidden.
void RestAFrame();

// ---------------------------------------------------------------- drawing

void SetColor(int r, int g, int b);
void SetAlpha(float alpha);
void SetBlend(int mode);  // one of Blend
void SetDrawScale(float sx, float sy);
void DrawImageFrame(const ImagePtr& image, float x, float y, int frame);
// From now on, drawing touches only the screen pixels inside this rectangle (in the screen's
// own pixels, 800 x 600), until ClearDrawClip. A screen that changes in one band draws only
// that band. ClearScreen still clears the whole screen.
void SetDrawClip(int x, int y, int width, int height);
void ClearDrawClip();
void DrawString(const std::string& text, float x, float y);
// The dark ring around the letters DrawString would draw at the same place, so that text stays
// readable over any picture: draw every ring first, then the text. The ring takes the alpha
// but not the colour.
void DrawStringOutline(const std::string& text, float x, float y);
int FontHeight();

// ---------------------------------------------------------------- images

ImagePtr LoadImageFile(const std::string& name, int flags);
ImagePtr LoadImageStrip(const std::string& name, int cellWidth, int cellHeight, int firstCell,
                        int cellCount, int flags);
void SetImagePivot(const ImagePtr& image, float x, float y);
void CenterImagePivot(const ImagePtr& image);

// ---------------------------------------------------------------- sound

SoundPtr LoadSound(const std::string& name, int flags);  // flags 1 = loop
ChannelPtr AllocChannel();
ChannelPtr PlayOnChannel(const SoundPtr& sound, const ChannelPtr& channel);  // null: fresh channel
void Cue(const SoundPtr& sound, const ChannelPtr& channel);                 // paused until SetPaused(0)

// ---------------------------------------------------------------- keyboard and events

// Takes in what the window system brought since the last look: keys, typed characters,
// events, the close button, a lost keyboard. Every loop of the game calls it once a pass, before
// it reads the keyboard; the calls below only read what the last look took in (WaitForKey
// looks by itself), so all of one pass sees the same keyboard.
void PollEvents();
int KeyIsDown(int key);
int KeyPresses(int key);
void ClearKeys();
int WaitForKey();  // returns 0 without a key when QuitPending() becomes true meanwhile
int NextTypedChar();
const TEvent* PeekQueuedEvent();
int TakeEvent();
const TEvent& CurrentEvent();  // the event last taken by TakeEvent
// A key pressed (down) or let go by the program itself, `delayMs` of program time from now
// (0: at once): the autopilot of the demo plays this way. It reaches the game exactly as the
// keyboard's own keys do: the held-key table, the hit count, a key event and, for a key that
// types, its character. A delayed key arrives even while the game waits for a key.
void PostKey(int key, bool down, int delayMs = 0);

// 1 when the player asked for a pause since the last call: the pause key (P) was hit, or the
// window lost the keyboard. Looks only at what the last poll brought in; takes the P hits.
int PauseRequested();

// ---------------------------------------------------------------- player's settings

// The name of the keyboard key the player presses for what the game reads as `gameKey`, e.g.
// "P" for the pause, as the player's settings have it.
std::string KeyNameFor(int gameKey);
// What the player's settings ask of the picture for light-sensitive eyes: the boss's white-out
// fading in and hit flashes dimmed (`flashes = reduced`), and a picture that never shakes
// (`screen_shake = off`). Drawing follows them; play never does.
bool FlashesReduced();
bool ScreenShakeShown();

// ---------------------------------------------------------------- time and random numbers

int64_t ClockMs();  // stands still while the game is held
// Holds the game (true) or lets it go on (false): while held, ClockMs() stands still and every
// sound stays where it is, silent; afterwards both carry on from there, as if no time had passed.
void HoldGame(bool held);
void SleepMs(int ms);
void SeedRandom(int64_t seed);
double RandomFloat(double a, double b);  // [min(a,b), max(a,b))
int RandomInt(int a, int b);             // [min(a,b), max(a,b)]
