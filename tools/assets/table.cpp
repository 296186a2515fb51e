/*
 * Renders a Table either as aligned plain text or as a JSON document, and provides JSONString for
 * the JSON side. cellText turns each cell into text for both outputs. Text measures every cell to
 * size its columns before writing any line, while JSON writes row by row with the column names as
 * keys. In both outputs a row shorter than the column list simply ends early, and cells beyond the
 * last column are dropped.
 */
#include "tools/assets/table.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/format.h"
#include "base/utf8.h"

namespace halvenrook::tools::assets {

namespace {

// DEL (0x7F) counts as a control byte here, along with every byte below 0x20.
bool hasControl(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

// A cell as the table shows it; a number in full (for JSON) or shortened for reading.
std::string cellText(const Table::Value& v, bool full) {
  if (const auto* i = std::get_if<int64_t>(&v)) return fmt::format("{}", *i);
  // The short form keeps seven significant digits, so 3.14159265 shows as 3.141593; infinities and
  // NaN always go through FormatFloat.
  if (const auto* d = std::get_if<double>(&v)) {
    return full || !std::isfinite(*d) ? base::FormatFloat(*d) : fmt::format("{:.7g}", *d);
  }
  const std::string& s = std::get<std::string>(v);
  return hasControl(s) ? base::Quote(s) : s;
}

// Walks the text rune by rune with base::DecodeRune and returns false at the first invalid
// sequence; empty text counts as valid.
bool validUTF8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const base::DecodedRune d = base::DecodeRune(s, i);
    if (base::IsInvalidRune(d)) return false;
    i += d.size;
  }
  return true;
}

}  // namespace

// Validity is decided once for the whole text. If any sequence is invalid, every byte from 0x80 up
// is re-encoded as the code point of its value, so bytes C3 A9 become U+00C3 U+00A9 rather than
// one character. Valid text is copied byte for byte.
std::string JSONString(std::string_view s) {
  const bool utf8 = validUTF8(s);
  std::string out = "\"";
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      out += fmt::format("\\u{:04x}", u);
    } else if (u >= 0x80 && !utf8) {
      base::AppendRune(out, u);
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string Table::Text() const {
  // Each width starts at its header's length and grows to the longest cell text in that column.
  std::vector<size_t> width(columns_.size());
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows_.size());
  for (size_t c = 0; c < columns_.size(); ++c) width[c] = columns_[c].size();
  for (const auto& row : rows_) {
    std::vector<std::string>& line = cells.emplace_back();
    for (size_t c = 0; c < columns_.size() && c < row.size(); ++c) {
      line.push_back(cellText(row[c], false));
      width[c] = std::max(width[c], line.back().size());
    }
  }
  // A column is numeric when its first row holds a number.
  std::vector<bool> numeric(columns_.size(), false);
  // Only the first row is checked, so a later number in a text column is left-aligned, and a later
  // text in a numeric column is right-aligned.
  if (!rows_.empty()) {
    for (size_t c = 0; c < columns_.size() && c < rows_[0].size(); ++c) {
      numeric[c] = !std::holds_alternative<std::string>(rows_[0][c]);
    }
  }
  auto emit = [&](std::string& out, const std::vector<std::string>& line) {
    std::string text;
    for (size_t c = 0; c < line.size(); ++c) {
      if (c > 0) text += "  ";
      // pad is how far the cell falls short of its column width; with width 5, the cell "42" gets
      // 3 blanks before it in a numeric column.
      const size_t pad = width[c] - std::min(width[c], line[c].size());
      if (numeric[c]) text.append(pad, ' ');
      text += line[c];
      // Text cells in the last column get no trailing padding, and the trim below removes blanks
      // left by empty trailing cells.
      if (!numeric[c] && c + 1 < line.size()) text.append(pad, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text;
    out += '\n';
  };
  std::string out;
  // The header goes through emit too, so its alignment follows the first row's types.
  emit(out, columns_);
  for (const auto& line : cells) emit(out, line);
  return out;
}

std::string Table::JSON(std::string_view file, std::string_view kind) const {
  std::string out = fmt::format("{{\"file\": {}, \"kind\": {}, \"entries\": [", JSONString(file),
                                JSONString(kind));
  for (size_t r = 0; r < rows_.size(); ++r) {
    out += r == 0 ? "\n  {" : ",\n  {";
    for (size_t c = 0; c < columns_.size() && c < rows_[r].size(); ++c) {
      if (c > 0) out += ", ";
      out += JSONString(columns_[c]);
      out += ": ";
      const Value& v = rows_[r][c];
      if (const auto* s = std::get_if<std::string>(&v)) {
        out += JSONString(*s);
      } else if (const auto* d = std::get_if<double>(&v); d && !std::isfinite(*d)) {
        out += "null";  // JSON has no infinities
      } else {
        out += cellText(v, true);
      }
    }
    out += '}';
  }
  // With no rows the array closes on the same line, giving "entries": []}.
  out += rows_.empty() ? "]}\n" : "\n]}\n";
  return out;
}

}  // namespace halvenrook::tools::assets
