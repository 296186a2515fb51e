// The menu's text: the embedded Uncial Antiqua font, its faces by pixel size and the
// rendered text images, both cached for the life of the program, and tinted drawing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/font/font.h"
#include "platform/image.h"

namespace halvenrook::game::mainmenu::detail {

// The embedded font, parsed on first use.
const platform::Font& embeddedFont();
// Parses a font or ends the program with "mainmenu: parsing embedded font: %v".
platform::Font mustParseFont(std::span<const uint8_t> bytes);

// The cached face of the embedded font at the pixel size (sizes below 1 count as 1), or
// nullptr when the face cannot be made.
platform::FontFace* faceAt(int size);

// The text in opaque white on transparent: as wide as its advance and as high as the face's
// ascent plus descent (each rounded up to whole pixels, at least 1), baseline at the ascent.
platform::Bitmap renderText(platform::FontFace& face, std::string_view text);
// renderText at the size, as a drawable image, made once per (size, text) and kept.
const platform::Image& textImage(std::string_view text, int size);

// Draws a white text image with its top-left corner at (x, y) in the colour: every
// component is multiplied by the colour's divided by 255.
void drawTinted(platform::Image& dst, const platform::Image& text, int x, int y,
                platform::Color color);

}  // namespace halvenrook::game::mainmenu::detail
