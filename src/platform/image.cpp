/*
 * Keeps each image's pixels in an ImageState and sends every drawing call to the one current
 * backend; when none is set, drawing does nothing. Pixels come from an RGBA buffer or, until they
 * are taken, from a row source read on demand. A renderer that owns a state may hold a newer copy,
 * marked by gpuNewer. ReadPixels syncs from that owner, WritePixels uploads to it, and an owned
 * image that goes away releases its texture.
 */
#include "platform/image.h"

#include <algorithm>
#include <cstring>

#include "base/log.h"
#include "platform/backend.h"

namespace halvenrook::platform {

namespace detail {
namespace {
Backend* currentBackend = nullptr;
}  // namespace

Backend* CurrentBackend() noexcept { return currentBackend; }
void SetCurrentBackend(Backend* backend) noexcept { currentBackend = backend; }

// Fills `out` with `count` rows starting at y0, each width × 4 bytes. A row that fails to read, or
// every row when there is no source, becomes transparent zeros and clears `opaque`. Only the first
// failure per image is logged, as tracked by rowsFailed.
void ReadSourceRows(ImageState& image, int y0, int count, std::span<uint8_t> out) {
  const size_t stride = static_cast<size_t>(image.width) * 4;
  for (int i = 0; i < count; ++i) {
    const std::span<uint8_t> row = out.subspan(static_cast<size_t>(i) * stride, stride);
    base::Status st =
        image.rows ? image.rows->ReadRow(y0 + i, row) : base::Fail(base::Error::New("no pixels"));
    if (st) continue;
    std::fill(row.begin(), row.end(), uint8_t{0});
    image.opaque = false;
    if (!image.rowsFailed) {
      image.rowsFailed = true;
      base::Logf("platform: picture {}x{}: row {}: {} (drawn transparent)", image.width,
                 image.height, y0 + i, st.error().Message());
    }
  }
}

void TakeSourcePixels(ImageState& image) {
  // Does nothing when there is no row source or the buffer is already filled. Afterwards the
  // buffer replaces the source for good.
  if (!image.rows || !image.rgba.empty()) return;
  std::vector<uint8_t> px(static_cast<size_t>(image.width) * image.height * 4);
  ReadSourceRows(image, 0, image.height, px);
  image.rgba = std::move(px);
  image.rows.reset();
}
}  // namespace detail

namespace {
// Whether every pixel of an RGBA buffer has alpha 255.
bool allOpaque(const std::vector<uint8_t>& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return true;
}
}  // namespace

Color Bitmap::At(int x, int y) const noexcept {
  // Out-of-range coordinates, and a buffer too short for the pixel, give the zero Color.
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  if (i + 4 > rgba.size()) return {};
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Image::Image() : state_(std::make_unique<detail::ImageState>()) {}

Image::Image(int width, int height) : Image() {
  state_->width = std::max(width, 0);
  state_->height = std::max(height, 0);
  state_->rgba.assign(static_cast<size_t>(state_->width) * state_->height * 4, 0);
  // New pixels are transparent zeros, so the image is opaque only when it has no pixels, as with 0
  // × 5.
  state_->opaque = state_->rgba.empty();
}

Image::Image(const Bitmap& bitmap) : Image(bitmap.width, bitmap.height, bitmap.rgba) {}

Image::Image(int width, int height, std::span<const uint8_t> rgba) : Image(width, height) {
  // Copies as many bytes as both hold, so a short input leaves the rest transparent and a long one
  // is cut.
  size_t n = std::min(rgba.size(), state_->rgba.size());
  // An empty image may come with no buffer at all, and memcpy wants one even for 0 bytes.
  if (n > 0) std::memcpy(state_->rgba.data(), rgba.data(), n);
  state_->opaque = allOpaque(state_->rgba);
}

Image::Image(int width, int height, std::vector<uint8_t>&& rgba) : Image() {
  state_->width = std::max(width, 0);
  state_->height = std::max(height, 0);
  const size_t want = static_cast<size_t>(state_->width) * state_->height * 4;
  state_->rgba = std::move(rgba);
  state_->rgba.resize(want, 0);  // missing bytes are transparent
  state_->opaque = allOpaque(state_->rgba);
}

Image::Image(int width, int height, std::shared_ptr<RowSource> rows, bool opaque) : Image() {
  state_->width = std::max(width, 0);
  state_->height = std::max(height, 0);
  // A source is kept only for a non-empty image. Without one the image counts as opaque.
  if (state_->width > 0 && state_->height > 0) state_->rows = std::move(rows);
  state_->opaque = opaque || state_->rows == nullptr;
}

Image::Image(Image&&) noexcept = default;

namespace {
// Frees the renderer's texture of an image that goes away.
void releaseGone(detail::ImageState& st) {
  // Only states owned by a renderer have a texture to free. The pixels and size are cleared before
  // Release gets the state.
  if (st.owner == nullptr) return;
  st.rgba = std::vector<uint8_t>();
  st.rows.reset();
  st.width = st.height = 0;
  st.owner->Release(st);
}
}  // namespace

Image& Image::operator=(Image&& other) noexcept {
  if (this != &other) {
    // Releases the old state before taking the other's. This leaves `other` with no state, so its
    // Width and Height read 0.
    if (state_) releaseGone(*state_);
    state_ = std::move(other.state_);
  }
  return *this;
}

Image::~Image() {
  if (state_) releaseGone(*state_);
}

int Image::Width() const noexcept { return state_ ? state_->width : 0; }
int Image::Height() const noexcept { return state_ ? state_->height : 0; }

void Image::DrawImage(const Image& src, const DrawImageOptions& options) {
  detail::Backend* b = detail::CurrentBackend();
  // Skips drawing an image into itself, and also skips drawing when there is no backend or an
  // image has been moved from.
  if (b == nullptr || !state_ || !src.state_ || state_ == src.state_) return;
  b->DrawImage(*state_, *src.state_, options);
}

void Image::Fill(Color color) {
  if (detail::Backend* b = detail::CurrentBackend(); b != nullptr && state_)
    b->Fill(*state_, color);
}

void Image::FillRect(float x, float y, float w, float h, Color color) {
  if (detail::Backend* b = detail::CurrentBackend(); b != nullptr && state_) {
    b->FillRect(*state_, x, y, w, h, color);
  }
}

void Image::StrokeLine(float x0, float y0, float x1, float y1, float width, Color color) {
  if (detail::Backend* b = detail::CurrentBackend(); b != nullptr && state_) {
    b->StrokeLine(*state_, x0, y0, x1, y1, width, color);
  }
}

void Image::StrokeLines(std::span<const LineSegment> segments, float width, Color color) {
  if (detail::Backend* b = detail::CurrentBackend(); b != nullptr && state_ && !segments.empty()) {
    b->StrokeLines(*state_, segments, width, color);
  }
}

void Image::DebugPrint(std::string_view text, int x, int y) {
  if (detail::Backend* b = detail::CurrentBackend(); b != nullptr && state_) {
    b->DebugPrint(*state_, text, x, y);
  }
}

void Image::WritePixels(std::span<const uint8_t> rgba) {
  if (!state_) return;
  detail::ImageState& st = *state_;
  // Written pixels replace any row source, and bytes beyond the input are zeroed. gpuNewer is
  // cleared because the buffer is now the newest copy, which is then uploaded to an owning
  // renderer.
  st.rows.reset();
  st.rgba.resize(static_cast<size_t>(st.width) * st.height * 4);
  const size_t n = std::min(rgba.size(), st.rgba.size());
  if (n > 0) std::memcpy(st.rgba.data(), rgba.data(), n);
  std::fill(st.rgba.begin() + static_cast<std::ptrdiff_t>(n), st.rgba.end(), uint8_t{0});
  st.opaque = allOpaque(st.rgba);
  st.gpuNewer = false;
  if (st.owner != nullptr) st.owner->Upload(st);
}

bool ScaledDrawsCostly() noexcept {
  const detail::Backend* b = detail::CurrentBackend();
  return b != nullptr && b->ScaledDrawsCostly();
}

Bitmap Image::ReadPixels() const {
  Bitmap out;
  if (!state_) return out;
  // A renderer holding newer pixels copies them back into the state first.
  if (state_->gpuNewer && state_->owner != nullptr) state_->owner->Sync(*state_);
  out.width = state_->width;
  out.height = state_->height;
  // Unread row sources go straight into the output without filling the image's buffer, so each
  // call reads the rows again.
  if (state_->rows && state_->rgba.empty()) {
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    detail::ReadSourceRows(*state_, 0, out.height, out.rgba);
    return out;
  }
  out.rgba = state_->rgba;
  return out;
}

}  // namespace halvenrook::platform
