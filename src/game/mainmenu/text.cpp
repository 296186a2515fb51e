/*
 * Renders the menu's text with the embedded font through two caches that are never freed. faceAt
 * keeps one face per pixel size, and textImage keeps one rendered image per (size, text) pair,
 * which renderText draws on a face from faceAt. Callers hold references into these caches. The
 * references stay valid because inserting into std::map or std::unordered_map never moves existing
 * elements, and nothing is ever erased.
 */
#include "game/mainmenu/text.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "base/log.h"

namespace halvenrook::game::mainmenu::detail {

// Uncial Antiqua Regular, carried inside the program (see fonts/).
extern const unsigned char kUncialAntiqua[];
extern const std::size_t kUncialAntiquaSize;

namespace {

struct textKey {
  int px = 0;
  std::string s;
  friend bool operator==(const textKey&, const textKey&) = default;
};

struct textKeyHash {
  std::size_t operator()(const textKey& k) const noexcept {
    // Mixes the string's hash with the size, so the same text at two sizes usually lands in
    // different buckets; equality still compares both.
    return std::hash<std::string>()(k.s) * 31 + static_cast<std::size_t>(k.px);
  }
};

// The caches live for the whole program and are never trimmed. They are allocated once and
// never destroyed, so no image outlives the end of the program's static data.
std::map<int, platform::FontFace>& faces() {
  static auto* cache = new std::map<int, platform::FontFace>();
  return *cache;
}

std::unordered_map<textKey, platform::Image, textKeyHash>& texts() {
  static auto* cache = new std::unordered_map<textKey, platform::Image, textKeyHash>();
  return *cache;
}

int ceilPixels(int64_t v26_6) noexcept {
  // Rounds a 26.6 fixed-point value up to whole pixels, e.g. 650 becomes (713>>6)=11, kept within
  // 1 to 16384 so empty text still gives a one-pixel bitmap.
  return static_cast<int>(std::clamp<int64_t>((v26_6 + 63) >> 6, 1, 1 << 14));
}

}  // namespace

platform::Font mustParseFont(std::span<const uint8_t> bytes) {
  auto font = platform::Font::Parse(bytes);
  // Fatalf ends the program, so the dereference below is reached only with a parsed font.
  if (!font) base::Fatalf("mainmenu: parsing embedded font: {}", font.error().Message());
  return std::move(*font);
}

const platform::Font& embeddedFont() {
  // Parsed once, on the first call, and never freed, so the returned reference stays valid for the
  // whole program.
  static const auto* font = new platform::Font(mustParseFont({kUncialAntiqua, kUncialAntiquaSize}));
  return *font;
}

platform::FontFace* faceAt(int size) {
  size = std::max(size, 1);
  auto& cache = faces();
  if (auto it = cache.find(size); it != cache.end()) return &it->second;
  auto face = embeddedFont().NewFace(size);
  // A failed face is not cached, so a later call for that size tries again.
  if (!face) return nullptr;
  return &cache.emplace(size, std::move(*face)).first->second;
}

platform::Bitmap renderText(platform::FontFace& face, std::string_view text) {
  const int64_t ascent = face.Ascent();
  platform::Bitmap bm;
  bm.width = ceilPixels(face.MeasureString(text));
  bm.height = ceilPixels(ascent + face.Descent());
  // The zeroed buffer is fully transparent, and the text draws onto it.
  bm.rgba.assign(static_cast<std::size_t>(bm.width) * bm.height * 4, 0);
  // The pen starts at the ascent truncated to whole pixels, which puts the baseline there.
  face.DrawString(bm, text, 0, static_cast<int>(ascent >> 6), {255, 255, 255, 255});
  return bm;
}

const platform::Image& textImage(std::string_view text, int size) {
  auto& cache = texts();
  textKey key{size, std::string(text)};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // The fallback 1x1 image is cached as well, so a size whose face fails is not retried for the
  // same text.
  platform::Image img(1, 1);  // nothing to draw when the face cannot be made
  if (platform::FontFace* face = faceAt(size)) img = platform::Image(renderText(*face, text));
  return cache.emplace(std::move(key), std::move(img)).first->second;
}

void drawTinted(platform::Image& dst, const platform::Image& text, int x, int y,
                platform::Color color) {
  platform::DrawImageOptions op;
  op.tx = x;
  op.ty = y;
  // White text multiplied by these factors comes out in exactly the given colour, and alpha is
  // scaled the same way.
  op.colorScale = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
  dst.DrawImage(text, op);
}

}  // namespace halvenrook::game::mainmenu::detail
