#include "platform/backend.h"

#include "platform/backend_headless.h"
#include "platform/font_picture.h"
#include "platform/image_cut.h"
#include "platform/mixer.h"

namespace platform {
namespace {

std::unique_ptr<Backend>& Active() {
    static std::unique_ptr<Backend> active;
    return active;
}

}  // namespace

Backend::Backend() : mixer_(Mixer::Create(kMasterGain)) {}

Backend::~Backend() { mixer_->Detach(); }

Mixer& Backend::Audio() { return *mixer_; }

const ImagePtr& Backend::FontImage() {
    if (!font_) font_ = CutFontImage(*this);
    return font_;
}

const ImagePtr& Backend::FontOutlineImage() {
    if (!fontOutline_) fontOutline_ = CutFontOutlineImage(*this);
    return fontOutline_;
}

Backend& ActiveBackend() {
    auto& active = Active();
    if (!active) active = std::make_unique<HeadlessBackend>();
    return *active;
}

void SetActiveBackend(std::unique_ptr<Backend> backend) {
    auto& active = Active();
    active.reset();  // the old backend lets go of its window and audio device first
    active = std::move(backend);
}

}  // namespace platform
