/*
 * Turns the text of an input script into one platform::TickInput per tick. Parse reads the text
 * line by line and drops everything after a '#'. It splits the rest with words and reads the first
 * word with number as a repeat count. The remaining words set the mouse button, cursor, wheel or
 * held keys, with key names found in kKeyNames by position. The cursor carries over from line to
 * line, while button, keys and wheel belong only to the line that names them.
 */
#include "tools/playscript/script.h"

#include <array>
#include <charconv>
#include <string>

namespace halvenrook::tools::playscript {

namespace {

using platform::Key;

// Every key by its name, in the order of platform::Key.
constexpr std::array<std::string_view, platform::kKeyCount> kKeyNames = {"Escape",
                                                                         "Digit0",
                                                                         "Digit1",
                                                                         "Digit2",
                                                                         "Digit3",
                                                                         "Digit4",
                                                                         "Digit5",
                                                                         "Digit6",
                                                                         "Digit7",
                                                                         "Digit8",
                                                                         "Digit9",
                                                                         "A",
                                                                         "B",
                                                                         "C",
                                                                         "D",
                                                                         "E",
                                                                         "F",
                                                                         "G",
                                                                         "H",
                                                                         "I",
                                                                         "J",
                                                                         "K",
                                                                         "L",
                                                                         "M",
                                                                         "N",
                                                                         "O",
                                                                         "P",
                                                                         "Q",
                                                                         "R",
                                                                         "S",
                                                                         "T",
                                                                         "U",
                                                                         "V",
                                                                         "W",
                                                                         "X",
                                                                         "Y",
                                                                         "Z",
                                                                         "F1",
                                                                         "F2",
                                                                         "F3",
                                                                         "F4",
                                                                         "F5",
                                                                         "F6",
                                                                         "F7",
                                                                         "F8",
                                                                         "F9",
                                                                         "F10",
                                                                         "F11",
                                                                         "F12",
                                                                         "BracketLeft",
                                                                         "BracketRight",
                                                                         "Backslash",
                                                                         "Minus",
                                                                         "Equal",
                                                                         "Space",
                                                                         "Enter",
                                                                         "Tab",
                                                                         "Backspace",
                                                                         "ShiftLeft",
                                                                         "ShiftRight",
                                                                         "ControlLeft",
                                                                         "ControlRight",
                                                                         "AltLeft",
                                                                         "AltRight",
                                                                         "ArrowUp",
                                                                         "ArrowDown",
                                                                         "ArrowLeft",
                                                                         "ArrowRight"};

// Reads all of s as a decimal number into v. Trailing characters such as "12x", an empty word or a
// value out of T's range make it fail, so callers can reject the word outright.
template <typename T>
bool number(std::string_view s, T& v) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

// Splits at spaces, tabs and carriage returns and drops empty pieces, so CRLF files and runs of
// blanks parse alike; "3 A  at 10,20\r" gives 3, A, at and 10,20.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

base::Result<std::vector<platform::TickInput>> Parse(std::string_view text) {
  std::vector<platform::TickInput> ticks;
  // The cursor lives outside the loop, so an "at" stays in force for every later line until the
  // next one.
  int cursorX = 0, cursorY = 0;
  int lineNo = 0;
  size_t pos = 0;
  // Looping while pos <= size reads the last line even without a trailing newline. Text ending in
  // a newline yields one more empty line, which is skipped, and empty text gives no ticks.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counts every line, blank or comment-only too, so error messages name the line as it stands
    // in the file.
    ++lineNo;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;
    int count = 0;
    // Zero, negative or non-numeric counts fail, as do counts above 40 * 3600 = 144,000 ticks for
    // one line.
    if (!number(w[0], count) || count < 1 || count > 40 * 3600) {
      return base::Failf("line {}: {} is not a tick count", lineNo, w[0]);
    }
    // A fresh TickInput for each line, so the button, wheel and keys of one line do not leak into
    // the next.
    platform::TickInput t;
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "left") {
        t.left = true;
      } else if (w[i] == "at" && i + 1 < w.size()) {
        const std::string_view xy = w[++i];
        const size_t comma = xy.find(',');
        // If X parses but Y does not, cursorX has already been overwritten, but Parse fails
        // anyway.
        if (comma == std::string_view::npos || !number(xy.substr(0, comma), cursorX) ||
            !number(xy.substr(comma + 1), cursorY)) {
          return base::Failf("line {}: {} is not a cursor position X,Y", lineNo, xy);
        }
      } else if (w[i] == "wheel" && i + 1 < w.size()) {
        // The offset is stored in each tick the line makes, so "3 wheel 1" gives three ticks that
        // all carry a wheel offset of 1.
        if (!number(w[++i], t.wheelY)) {
          return base::Failf("line {}: {} is not a wheel offset", lineNo, w[i]);
        }
      } else {
        // Any other word must match a key name exactly, case included. The index found becomes the
        // Key value, which holds only while kKeyNames keeps platform::Key's order. A key named
        // twice is pushed twice.
        size_t k = 0;
        while (k < kKeyNames.size() && kKeyNames[k] != w[i]) ++k;
        if (k == kKeyNames.size()) return base::Failf("line {}: unknown key {}", lineNo, w[i]);
        t.held.push_back(static_cast<Key>(k));
      }
    }
    // For example, "2 left at 5,7" followed by "1 Space" gives two ticks with the button down at
    // (5,7) and a third with Space held, still at (5,7).
    t.cursorX = cursorX;
    t.cursorY = cursorY;
    // A button held over several ticks is pressed once; so is a key.
    ticks.insert(ticks.end(), static_cast<size_t>(count), t);
  }
  return ticks;
}

}  // namespace halvenrook::tools::playscript
