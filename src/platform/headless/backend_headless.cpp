#include "platform/headless/backend_headless.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/mixer.h"
#include "platform/audio/ogg_decode.h"
#include "platform/audio/sound_data.h"
#include "platform/audio/sound_worker.h"
#include "platform/images/kept_images.h"
#include "platform/images/png_decode.h"
#include "platform/system/stop_signals.h"

namespace platform {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

// The first 1/60 s boundary strictly after `now`, rounded up to whole ms.
int64_t NextSixtiethAfter(int64_t now) {
    int64_t tick = now * 60 / 1000 + 1;
    return (tick * 1000 + 59) / 60;
}

}  // namespace

HeadlessBackend::HeadlessBackend() {
    screen_.width = kScreenWidth;
    screen_.height = kScreenHeight;
    screen_.pixels.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, kOpaqueBlack);
    auto device = std::make_unique<HeadlessAudioDevice>(clock_);
    audioDevice_ = device.get();
    audio_ = std::make_unique<AudioOutput>(mixer_, [this] { return clock_.Now(); }, std::move(device), false);
    audio_->Open();  // no device is plugged in until a test plugs one in
    mixer_->SetStartHook([this](const std::string& name, int channelId) {
        soundLog_.push_back(headless::SoundStart{name, channelId, clock_.Now()});
    });
}

HeadlessBackend::~HeadlessBackend() {
    audio_.reset();
    mixer_->Detach();  // channels may outlive this backend
}

void HeadlessBackend::LookAtTheSystem() {
    clock_.Poll();
    audioDevice_->Pull();
    audio_->Poll();
    mixer_->Refill();
}

void HeadlessBackend::PumpEvents() {
    ++polls_;
    LookAtTheSystem();
}

void HeadlessBackend::PlugInAudioDevice() { audioDevice_->SetPluggedIn(true); }

void HeadlessBackend::UnplugAudioDevice() {
    audioDevice_->SetPluggedIn(false);
    audio_->DeviceLost();  // a real device is missed at the next look at the system; this one at once
}

bool HeadlessBackend::OpenWindow(int, int, int, int, int) {
    windowOpen_ = true;
    return true;
}

void HeadlessBackend::ClearScreen() {
    // Play covers most of the screen with an opaque room at once: the clearing waits for the
    // first drawing and then blacks only what that drawing leaves uncovered.
    if (drawingEnabled_) clearPending_ = true;
}

void HeadlessBackend::ClearAround(const PixelRect& kept) {
    clearPending_ = false;
    auto blacken = [this](int x, int y, int width, int height) {
        for (int row = y; row < y + height; ++row) {
            std::uint32_t* out = screen_.pixels.data() + static_cast<std::size_t>(row) * screen_.width + x;
            std::fill(out, out + width, kOpaqueBlack);
        }
    };
    if (kept.width <= 0 || kept.height <= 0) {
        blacken(0, 0, screen_.width, screen_.height);
        return;
    }
    blacken(0, 0, screen_.width, kept.y);
    blacken(0, kept.y, kept.x, kept.height);
    blacken(kept.x + kept.width, kept.y, screen_.width - kept.x - kept.width, kept.height);
    blacken(0, kept.y + kept.height, screen_.width, screen_.height - kept.y - kept.height);
}

const PixelBuffer& HeadlessBackend::Screen() {
    if (clearPending_) ClearAround({});
    return screen_;
}

void HeadlessBackend::PresentFrame(int sync) {
    // Not a look at the system: that is each loop's own poll, right after the present.
    ++presents_;
    if (sync == PresentSync::PACED) clock_.AdvanceTo(NextSixtiethAfter(clock_.Now()));
}

void HeadlessBackend::SleepMs(int ms) {
    // As on the real window, a stop signal cuts a pause short.
    const int64_t end = clock_.Now() + ms;
    while (clock_.Now() < end && !StopRequested()) clock_.AdvanceTo(std::min(end, clock_.NextActionAt()));
}

void HeadlessBackend::WaitBetweenPolls() {
    if (!clock_.RunToNextAction()) {
        throw std::runtime_error(
            "headless: waiting for a key, but no key is pressed and no scripted action is left "
            "(script one with headless::At before the wait)");
    }
}

std::shared_ptr<FrameData> HeadlessBackend::MakeFrame(const Picture& picture, const CellRect& cell,
                                                      const PictureOrigin&) {
    auto frame = std::make_shared<HeadlessFrame>();
    frame->pixels.width = cell.width;
    frame->pixels.height = cell.height;
    frame->pixels.pixels.resize(static_cast<std::size_t>(cell.width) * cell.height);
    std::uint32_t* out = frame->pixels.pixels.data();
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const std::uint8_t* p = picture.PixelAt(cell.x + x, cell.y + y);
            *out++ = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    FindAlphaRuns(frame->pixels);
    return frame;
}

namespace {
KeptImages& ImagesOfEveryHeadlessBackend() {
    static KeptImages images;
    return images;
}
}  // namespace

ImagePtr HeadlessBackend::KeptImage(const ImageCut& cut) { return ImagesOfEveryHeadlessBackend().Find(cut); }

void HeadlessBackend::KeepImage(const ImageCut& cut, const TImage& image) {
    ImagesOfEveryHeadlessBackend().Keep(cut, image);
}

void HeadlessBackend::DrawFrame(const FrameData& frame, const Quad& quad, const DrawState& state) {
    if (!drawingEnabled_) return;
    auto* own = dynamic_cast<const HeadlessFrame*>(&frame);
    if (!own) return;
    if (clearPending_) ClearAround(OpaqueCover(screen_, own->pixels, quad, state));
    RasterizeFrame(screen_, own->pixels, quad, state);
}

void HeadlessBackend::DecodeSound(const std::shared_ptr<SoundData>& data, const std::string& name,
                                  const unsigned char* bytes, std::size_t size, bool streamed) {
    // Tests need sounds ready at once, so no worker thread here.
    try {
        DecodeSoundNow(*data, bytes, size, streamed && soundDecodingEnabled_, soundDecodingEnabled_);
    } catch (const std::exception& e) {
        throw AssetError("cannot decode sound " + name + ": " + e.what());
    }
    data->ready.store(true, std::memory_order_release);
}

}  // namespace platform
