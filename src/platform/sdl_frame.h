#pragma once
// A frame as SDL textures. The pixels are kept only until a renderer exists to take them.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/backend.h"

namespace platform {

struct Picture;

// Shared by the backend and its frames, so a frame outliving the renderer does not touch it.
struct SdlRenderer {
    SDL_Renderer* renderer = nullptr;
};

class SdlFrame : public FrameData, public std::enable_shared_from_this<SdlFrame> {
public:
    SdlFrame(const std::shared_ptr<SdlRenderer>& renderer, const Picture& picture, const CellRect& cell);
    ~SdlFrame() override;

    // The texture to draw; for the mask blend, a copy whose alpha is cut to 0 or 1 at one
    // half (the plain texture itself when its alpha is already only 0 or 1). Null when no
    // texture could be made.
    SDL_Texture* Texture(const std::shared_ptr<SdlRenderer>& renderer, bool forMask);
    bool Opaque() const { return opaque_; }  // every pixel's alpha is 1

private:
    void Upload(const std::shared_ptr<SdlRenderer>& renderer, const std::uint8_t* rgba, int pitch);

    std::weak_ptr<SdlRenderer> owner_;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* maskTexture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool partialAlpha_ = false;  // some alpha strictly between 0 and 1
    bool opaque_ = true;
    std::vector<std::uint8_t> pending_;  // RGBA, until the window exists
};

}  // namespace platform
