#include "platform/backend.h"

#include "platform/audio/mixer.h"
#include "platform/headless/backend_headless.h"
#include "platform/images/font_picture.h"
#include "platform/images/image_cut.h"
#include "platform/settings_hooks.h"

namespace platform {
namespace {

std::unique_ptr<Backend>& Active() {
    static std::unique_ptr<Backend> active;
    return active;
}

}  // namespace

Backend::Backend() : mixer_(Mixer::Create(kMasterGain)) {
    const SettingsHooks& settings = ActiveSettingsHooks();
    mixer_->SetVolumes(settings.MusicVolume() / 100.0f, settings.EffectsVolume() / 100.0f);
}

Backend::~Backend() { mixer_->Detach(); }

Mixer& Backend::Audio() { return *mixer_; }

namespace {

// A key from a pad arrives as from the keyboard, typing its character too: A or Start then
// also goes on from the intro text, which waits for a character.
PadKeys::KeySink KeysInto(InputState& input) {
    return [&input](int key, bool down) { input.PressKey(key, down); };
}

}  // namespace

void Backend::PadButtonChanged(int pad, PadButton button, bool down) { pads_.Button(pad, button, down, KeysInto(input_)); }

void Backend::PadAxisMoved(int pad, PadAxis axis, int value) { pads_.Axis(pad, axis, value, KeysInto(input_)); }

void Backend::PadUnplugged(int pad) { pads_.Removed(pad, KeysInto(input_)); }

const ImagePtr& Backend::FontImage() {
    if (!font_) font_ = CutFontImage(*this);
    return font_;
}

const ImagePtr& Backend::FontOutlineImage() {
    if (!fontOutline_) fontOutline_ = CutFontOutlineImage(*this);
    return fontOutline_;
}

Backend* activeBackend = nullptr;

Backend& MakeDefaultBackend() {
    SetActiveBackend(std::make_unique<HeadlessBackend>());
    return *activeBackend;
}

void SetActiveBackend(std::unique_ptr<Backend> backend) {
    auto& active = Active();
    activeBackend = nullptr;
    active.reset();  // the old backend lets go of its window and audio device first
    active = std::move(backend);
    activeBackend = active.get();
}

}  // namespace platform
