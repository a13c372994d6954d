#pragma once
// Keeps the mixer heard through the default audio device whenever there is one. When the
// device goes away (a headset unplugged, the sound server restarted) the game plays on
// silently: the mixer follows the clock, so sounds still start, advance and end on time.
// Meanwhile the default device is tried again, at first soon, then less and less often;
// once one opens, the mixer is heard again from where it has got to, the music included.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

class Mixer;

// One way to reach the default audio output.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Opens the default output to play `mixer`, still paused; false when none can be opened.
    // May take a while (it may start the sound system afresh).
    virtual bool Open(Mixer& mixer) = 0;
    virtual void Start() = 0;  // from now on the device pulls frames through Mixer::Mix
    virtual void Close() = 0;  // once it returns, Mixer::Mix is no longer called
};

class AudioOutput {
public:
    static constexpr int64_t kFirstRetryMs = 250;
    static constexpr int64_t kLongestRetryMs = 4000;

    // With `retryInBackground`, tries after the first run on a thread of their own, so that a
    // slow sound system never holds up a frame; otherwise on the caller's (headless, tests).
    AudioOutput(std::shared_ptr<Mixer> mixer, std::function<int64_t()> clockMs,
                std::unique_ptr<AudioDevice> device, bool retryInBackground);
    ~AudioOutput();  // waits for a try under way, closes the device
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void Open();        // the first try, on the caller's thread
    // The first try, on a thread of its own with `retryInBackground` (else as Open): opening a
    // device can take a while, and nothing needs it before the first sound.
    void OpenInBackground();
    // `say` runs once, on the thread of the try, if the very first try finds no device: the
    // player learns that the game plays without sound. Set before the first try.
    void WhenNoDeviceAtFirst(std::function<void()> say) { noDeviceAtFirst_ = std::move(say); }
    void DeviceLost();  // the open device went away
    void Poll();        // on every look at the system: starts a due try

private:
    enum class State { CLOSED, OPEN, WAITING, TRYING };
    void Try();  // runs with state_ TRYING; leaves it OPEN or WAITING

    std::shared_ptr<Mixer> mixer_;
    std::function<int64_t()> clockMs_;
    std::unique_ptr<AudioDevice> device_;
    bool retryInBackground_;
    std::atomic<State> state_{State::CLOSED};
    int64_t nextTryMs_ = 0;             // written only while TRYING or OPEN, read while WAITING
    int64_t pauseMs_ = kFirstRetryMs;  // after the next try, should it fail
    bool firstTry_ = true;              // written only while TRYING
    std::function<void()> noDeviceAtFirst_;
    std::thread tryThread_;
};

}  // namespace platform
