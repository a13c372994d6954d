#pragma once
// What a backend provides behind the free functions of platform.h. Everything the two
// backends share (drawing state, embedded files, decoding, strip cutting, key tables, event
// queue, random numbers, placement of frames and text) lives outside them; a backend only
// puts pixels on its screen, moves its clock and talks to its window system.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/images/draw_geometry.h"
#include "platform/images/draw_state.h"
#include "platform/input/input_state.h"
#include "platform/input/pad_keys.h"
#include "platform/platform.h"
#include "platform/window/clock_hold.h"
#include "platform/window/frame_pacer.h"

// One frame's picture in the form its backend draws it from.
struct FrameData {
    virtual ~FrameData() = default;
};

namespace platform {

class Mixer;
struct ImageCut;
struct Picture;

struct CellRect {
    int x = 0, y = 0, width = 0, height = 0;  // px within the picture
};

// The PNG a picture was decoded from, kept for the whole run, so a backend may let the pixels
// go and decode them again when it needs them. Empty for pictures made in memory.
struct PictureOrigin {
    const unsigned char* png = nullptr;
    std::size_t size = 0;
};

class Backend {
public:
    Backend();
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    InputState& Input() { return input_; }
    ClockHold& GameClock() { return gameClock_; }
    virtual Mixer& Audio();           // the mixer every channel of this backend plays on
    const ImagePtr& FontImage();      // the default font as frames of this backend
    const ImagePtr& FontOutlineImage();  // the dark ring around each of those glyphs

    // Window and frame.
    virtual void SetWindowTitle(const std::string& title) = 0;
    virtual void SetWindowIcon(const Picture& icon) = 0;
    virtual bool OpenWindow(int width, int height, int depth, int hertz, int flags) = 0;
    virtual void ClearScreen() = 0;
    virtual void PresentFrame(int sync) = 0;
    virtual FramePacer& Pacer() = 0;  // when paced play draws its next frame

    // Gamepads: the backend passes on what their buttons and sticks do; the game gets the keys.
    void PadButtonChanged(int pad, PadButton button, bool down);
    void PadAxisMoved(int pad, PadAxis axis, int value);
    void PadUnplugged(int pad);

    // Input: moves pending window messages into Input(). Asked once a pass of whichever loop
    // runs (PollEvents) and by each try of a wait for a key, never by a key query.
    virtual void PumpEvents() = 0;
    // WaitForKey's pause between two polls. Must end some time: a backend that can tell the
    // wait would never end throws instead.
    virtual void WaitBetweenPolls() = 0;

    // Pictures.
    virtual std::shared_ptr<FrameData> MakeFrame(const Picture& picture, const CellRect& cell,
                                                 const PictureOrigin& origin) = 0;
    virtual void DrawFrame(const FrameData& frame, const Quad& quad, const DrawState& state) = 0;
    // The image cut before from the same picture in the same way, for a backend whose frames
    // can be shared by later loads; null when it keeps none.
    virtual ImagePtr KeptImage(const ImageCut&) { return nullptr; }
    virtual void KeepImage(const ImageCut&, const TImage&) {}
    // The decoded picture of that PNG once its frames are cut, which the loader has no more use
    // for: a backend that makes its frames' pixels later may take it instead of decoding again.
    virtual void KeepPicture(const PictureOrigin&, Picture&&) {}
    // False while nothing drawn would be seen (headless with drawing off): drawing calls then
    // return at once, without working out where the frames would go.
    virtual bool Draws() const { return true; }

    // Sounds: read the headers of the Ogg bytes (which stay valid for the whole run), fill
    // data->samples, or with `streamed` data->stream, and then set data->ready, now or later.
    // Headers that are no Ogg Vorbis throw AssetError, now or at a later PumpEvents.
    virtual void DecodeSound(const std::shared_ptr<SoundData>& data, const std::string& name,
                             const unsigned char* bytes, std::size_t size, bool streamed) = 0;
    // A sound was asked to play: if it is still waiting to be decoded, decode it next.
    virtual void SoundWanted(const std::shared_ptr<SoundData>&) {}

    // Time.
    virtual int64_t ClockMs() = 0;
    virtual void SleepMs(int ms) = 0;

protected:
    InputState input_;
    PadKeys pads_;
    ClockHold gameClock_;
    std::shared_ptr<Mixer> mixer_;

private:
    ImagePtr font_, fontOutline_;
};

// The backend the free functions use. A headless one is made when none was chosen. Asked
// for by every platform call, so the common case is inline.
Backend& MakeDefaultBackend();
extern Backend* activeBackend;
inline Backend& ActiveBackend() { return activeBackend ? *activeBackend : MakeDefaultBackend(); }
void SetActiveBackend(std::unique_ptr<Backend> backend);

}  // namespace platform
