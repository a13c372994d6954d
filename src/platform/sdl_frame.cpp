/*
 * Turns one cell of a decoded picture into SDL textures. There is always a plain texture, and a
 * second one with alpha cut to 0 or 255 when some alpha lies strictly between those values. If no
 * renderer exists when the frame is built, the cell's pixels wait in pending_ and are uploaded on
 * the first Texture call that brings a renderer. The frame holds its renderer only weakly, so its
 * destructor destroys textures only while that renderer still lives.
 */
#include "platform/sdl_frame.h"

#include <algorithm>

#include "platform/png_decode.h"

namespace platform {
namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const std::uint8_t* rgba, int pitch, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    // The pitch lets the source be a cell inside a wider picture, whose rows lie picture.width * 4
    // bytes apart rather than width * 4.
    SDL_UpdateTexture(texture, nullptr, rgba, pitch);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // pixel art keeps hard edges
    return texture;
}

}  // namespace

SdlFrame::SdlFrame(const std::shared_ptr<SdlRenderer>& renderer, const Picture& picture, const CellRect& cell)
    : width_(cell.width), height_(cell.height) {
    const std::uint8_t* first = picture.PixelAt(cell.x, cell.y);
    const int pitch = picture.width * 4;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Alpha is byte 3 of each RGBA pixel. One pass over the cell sets both opaque_ and
            // partialAlpha_.
            std::uint8_t a = first[y * pitch + x * 4 + 3];
            if (a != 255) opaque_ = false;
            if (a != 0 && a != 255) partialAlpha_ = true;
        }
    }
    if (renderer && renderer->renderer) {
        Upload(renderer, first, pitch);
        return;
    }
    // Only the cell's own width is copied from each row, so pending_ is packed tightly and is
    // later uploaded with a pitch of width_ * 4.
    pending_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        std::copy_n(first + y * pitch, width_ * 4, pending_.data() + static_cast<std::size_t>(y) * width_ * 4);
    }
}

SdlFrame::~SdlFrame() {
    auto owner = owner_.lock();
    if (!owner || !owner->renderer) return;  // the renderer already freed its textures
    if (texture_) SDL_DestroyTexture(texture_);
    if (maskTexture_) SDL_DestroyTexture(maskTexture_);
}

void SdlFrame::Upload(const std::shared_ptr<SdlRenderer>& renderer, const std::uint8_t* rgba, int pitch) {
    owner_ = renderer;
    texture_ = MakeTexture(renderer->renderer, rgba, pitch, width_, height_);
    // When alpha is only ever 0 or 255, the cut copy would match the plain texture, so none is
    // made and Texture hands texture_ out for masks too.
    if (!partialAlpha_) return;
    std::vector<std::uint8_t> cut(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t* in = rgba + y * pitch + x * 4;
            std::uint8_t* out = cut.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            // The cut falls at 128: an alpha of 127 becomes 0, and 200 becomes 255.
            out[3] = in[3] >= 128 ? 255 : 0;
        }
    }
    maskTexture_ = MakeTexture(renderer->renderer, cut.data(), width_ * 4, width_, height_);
}

SDL_Texture* SdlFrame::Texture(const std::shared_ptr<SdlRenderer>& renderer, bool forMask) {
    if (!texture_ && !pending_.empty() && renderer && renderer->renderer) {
        Upload(renderer, pending_.data(), width_ * 4);
        // Swapping with an empty vector releases the pending pixels' memory, which clear() would
        // keep.
        std::vector<std::uint8_t>().swap(pending_);
    }
    return forMask && partialAlpha_ ? maskTexture_ : texture_;
}

}  // namespace platform
