// Loading pictures from the embedded store and drawing their frames and text.

#include <utility>

#include "platform/backend.h"
#include "platform/embedded_store.h"
#include "platform/images/font8x16.h"
#include "platform/images/image_cut.h"
#include "platform/images/kept_images.h"
#include "platform/images/png_decode.h"
#include "platform/platform.h"

namespace {

// The frames of a picture as `cut` says, kept by the backend if it shares its frames.
ImagePtr LoadCut(const std::string& incbinName, platform::ImageCut cut) {
    // The store's bytes and size are put into the cut before the lookup, so the backend's kept
    // images are matched on which picture they came from as well as on how it is cut.
    platform::Backend& backend = platform::ActiveBackend();
    const platform::EmbeddedFile file = platform::FindEmbeddedFile(incbinName, "picture");
    cut.png = file.bytes;
    cut.size = file.size;
    // On a hit the kept frames come back without decoding the PNG again; on a miss the picture is
    // decoded and cut, then both are kept for later loads.
    if (ImagePtr kept = backend.KeptImage(cut)) return kept;
    platform::Picture picture;
    // Any decoding error is rethrown as an AssetError that names the file, so the message tells
    // which picture failed.
    try {
        picture = platform::DecodePng(file.bytes, file.size);
    } catch (const std::exception& e) {
        throw AssetError("cannot decode picture " + file.name + ": " + e.what());
    }
    // A whole picture is one cell as large as the picture: a 64x32 PNG loaded through
    // LoadImageFile is cut with cellWidth 64 and cellHeight 32.
    const int cellWidth = cut.whole ? picture.width : cut.cellWidth;
    const int cellHeight = cut.whole ? picture.height : cut.cellHeight;
    const platform::PictureOrigin origin{file.bytes, file.size};
    ImagePtr image = platform::CutImage(file.name, picture, cellWidth, cellHeight, cut.firstCell, cut.cellCount,
                                        cut.flags, backend, origin);
    backend.KeepImage(cut, *image);
    // The decoded pixels are handed to the backend last, after CutImage and KeepImage have
    // finished with them.
    backend.KeepPicture(origin, std::move(picture));
    return image;
}

void DrawFrameAt(const TImage& image, const FrameData& frame, float x, float y,
                 const platform::DrawState& state) {
    // The quad is placed from the image's size and pivot, the position and the draw state's scale.
    platform::Quad quad = platform::FrameQuad(image.width, image.height, image.handle_x, image.handle_y,
                                              x, y, state.scaleX, state.scaleY);
    platform::ActiveBackend().DrawFrame(frame, quad, state);
}

}  // namespace

ImagePtr LoadImageFile(const std::string& name, int flags) {
    platform::ImageCut cut;
    cut.whole = true;
    cut.flags = flags;
    return LoadCut(name, cut);
}

ImagePtr LoadImageStrip(const std::string& name, int cellWidth, int cellHeight, int firstCell,
                        int cellCount, int flags) {
    platform::ImageCut cut;
    cut.cellWidth = cellWidth;
    cut.cellHeight = cellHeight;
    cut.firstCell = firstCell;
    cut.cellCount = cellCount;
    cut.flags = flags;
    return LoadCut(name, cut);
}

void SetImagePivot(const ImagePtr& image, float x, float y) {
    // A null image is ignored.
    if (!image) return;
    image->handle_x = x;
    image->handle_y = y;
}

void CenterImagePivot(const ImagePtr& image) {
    if (!image) return;
    // A 32x16 image gets the pivot (16, 8).
    image->handle_x = static_cast<float>(image->width) * 0.5f;
    image->handle_y = static_cast<float>(image->height) * 0.5f;
}

void DrawImageFrame(const ImagePtr& image, float x, float y, int frame) {
    // When the backend does not draw, the image and frame are not even checked.
    if (!platform::ActiveBackend().Draws()) return;
    // A frame out of range or left empty is skipped without error: frame 3 of a three-frame image
    // draws nothing.
    if (!image || frame < 0 || frame >= image->frameCount() || !image->frames[frame]) return;
    DrawFrameAt(*image, *image->frames[frame], x, y, platform::CurrentDrawState());
}

void DrawString(const std::string& text, float x, float y) {
    if (!platform::ActiveBackend().Draws()) return;
    const platform::DrawState& state = platform::CurrentDrawState();
    const ImagePtr& font = platform::ActiveBackend().FontImage();
    // LayoutText gives each glyph's frame index and place from the state's horizontal scale; each
    // glyph is drawn as one frame of the font image.
    platform::LayoutText(text, x, y, state.scaleX, [&](int glyph, float gx, float gy) {
        DrawFrameAt(*font, *font->frames[glyph], gx, gy, state);
    });
}

void DrawStringOutline(const std::string& text, float x, float y) {
    if (!platform::ActiveBackend().Draws()) return;
    // A copy of the current state with its colour set to 255 on all three channels, so the
    // outline's colour is fixed and the caller's state is left as it was.
    platform::DrawState ring = platform::CurrentDrawState();
    ring.red = ring.green = ring.blue = 255;
    const ImagePtr& outline = platform::ActiveBackend().FontOutlineImage();
    platform::LayoutText(text, x, y, ring.scaleX, [&](int glyph, float gx, float gy) {
        DrawFrameAt(*outline, *outline->frames[glyph], gx, gy, ring);
    });
}

// The font's fixed cell height, whatever the draw scale.
int FontHeight() { return font8x16::kHeight; }
