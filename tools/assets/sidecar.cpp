/*
 * Turns a Sidecar into JSON text and back, and builds the field lists that describe each kind of
 * entry. EncodeSidecar writes the document directly, escaping texts with putString. DecodeSidecar
 * runs a small recursive parser that builds a value tree of objects, arrays, strings and integers,
 * then checks the version, kind and entries and copies each entry's four texts and its fields into
 * a SidecarEntry. Object members are kept in a vector rather than a map, so fields come back in
 * the order they were written.
 */
#include "tools/assets/sidecar.h"

#include <fmt/format.h>

#include <charconv>

#include "base/sha256.h"

namespace halvenrook::tools::assets {

namespace {

// The version written into every sidecar; DecodeSidecar rejects any document whose "sidecar"
// member is different.
constexpr int64_t kVersion = 1;

void putString(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += fmt::format("\\u{:04x}", u);
    } else {
      out += c;
    }
  }
  out += '"';
}

// A JSON value as far as the sidecar uses them: objects, arrays, strings and integers.
struct value {
  // Only the members matching t are meaningful; a default value is the number 0.
  enum class type { kObject, kArray, kString, kNumber } t = type::kNumber;
  // Object members in document order; duplicate keys are all kept.
  std::vector<std::pair<std::string, value>> members;
  std::vector<value> items;
  std::string text;
  int64_t number = 0;

  // Linear search that returns the first member named name, or nullptr; with duplicate keys the
  // first one wins.
  const value* Member(std::string_view name) const {
    for (const auto& [k, v] : members) {
      if (k == name) return &v;
    }
    return nullptr;
  }
};

class parser {
 public:
  explicit parser(std::string_view s) : s_(s) {}

  // Parses one value and then requires nothing but whitespace, so "{} x" fails at the offset of
  // the x.
  base::Result<value> Document() {
    value v = HV_TRY(parse(0));
    skipSpace();
    if (at_ != s_.size()) return fail("text after the end of the document");
    return v;
  }

 private:
  // at_ in the message is the byte offset where parsing stopped.
  std::unexpected<base::Error> fail(std::string_view what) const {
    return base::Failf("sidecar: {} at byte {}", what, at_);
  }
  void skipSpace() {
    while (at_ < s_.size() &&
           (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) {
      ++at_;
    }
  }
  // Skips whitespace before looking, so callers need not; on a mismatch at_ still ends past that
  // whitespace.
  bool eat(char c) {
    skipSpace();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // depth counts the enclosing containers; a value nested more than eight containers deep is
  // refused, which bounds the recursion.
  base::Result<value> parse(int depth) {
    if (depth > 8) return fail("nesting too deep");
    skipSpace();
    if (at_ >= s_.size()) return fail("unexpected end");
    value v;
    const char c = s_[at_];
    if (c == '{') {
      ++at_;
      v.t = value::type::kObject;
      // An empty object returns at once. Otherwise each pass reads a key, a colon and a value,
      // looping while a comma follows, so a trailing comma as in {"a": 1,} fails when string()
      // finds '}'.
      if (eat('}')) return v;
      do {
        // string() does not skip whitespace itself, so it is skipped here before the key.
        skipSpace();
        std::string key = HV_TRY(string());
        if (!eat(':')) return fail("':' expected");
        v.members.emplace_back(std::move(key), HV_TRY(parse(depth + 1)));
      } while (eat(','));
      if (!eat('}')) return fail("',' or '}' expected");
      return v;
    }
    if (c == '[') {
      ++at_;
      v.t = value::type::kArray;
      if (eat(']')) return v;
      do {
        v.items.push_back(HV_TRY(parse(depth + 1)));
      } while (eat(','));
      if (!eat(']')) return fail("',' or ']' expected");
      return v;
    }
    if (c == '"') {
      v.t = value::type::kString;
      v.text = HV_TRY(string());
      return v;
    }
    // Numbers are read as int64 by from_chars. A fraction or exponent ends the number early, and
    // the leftover '.' then fails the caller's delimiter check. A value outside int64, or a lone
    // '-', gives "bad number".
    if (c == '-' || (c >= '0' && c <= '9')) {
      const char* first = s_.data() + at_;
      const auto [end, ec] = std::from_chars(first, s_.data() + s_.size(), v.number);
      if (ec != std::errc()) return fail("bad number");
      at_ += static_cast<size_t>(end - first);
      return v;
    }
    return fail("value expected");
  }
  base::Result<std::string> string() {
    if (at_ >= s_.size() || s_[at_] != '"') return fail("'\"' expected");
    ++at_;
    std::string out;
    while (at_ < s_.size() && s_[at_] != '"') {
      char c = s_[at_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last byte leaves the loop and is reported below as unterminated.
      if (at_ >= s_.size()) break;
      c = s_[at_++];
      switch (c) {
        case '"':
        case '\\':
        case '/':
          out += c;
          break;
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'u': {
          unsigned code = 0;
          if (s_.size() - at_ < 4) return fail("short \\u escape");
          const auto [end, ec] = std::from_chars(s_.data() + at_, s_.data() + at_ + 4, code, 16);
          if (ec != std::errc() || end != s_.data() + at_ + 4 || code > 0x7f) {
            return fail("unsupported \\u escape");
          }
          at_ += 4;
          out += static_cast<char>(code);
          break;
        }
        default:
          return fail("unknown escape");
      }
    }
    if (at_ >= s_.size()) return fail("unterminated string");
    ++at_;
    return out;
  }

  std::string_view s_;
  size_t at_ = 0;
};

// Returns entry k's member name if it is a string, otherwise an error naming k and the member.
base::Result<std::string> textMember(const value& v, std::string_view name, size_t k) {
  const value* m = v.Member(name);
  if (m == nullptr || m->t != value::type::kString) {
    return base::Failf("sidecar: entry {} has no text \"{}\"", k, name);
  }
  return m->text;
}

}  // namespace

// Writes the version and kind, then each entry on its own line with keys in the order path, file,
// entry, sha256, fields, and fields in their stored order. Numbers are written as plain integers,
// so DecodeSidecar reads them back as equal fields. The closing "}}" ends both the fields object
// and the entry.
std::string EncodeSidecar(const Sidecar& s) {
  std::string out = fmt::format("{{\"sidecar\": {}, \"kind\": ", kVersion);
  putString(out, s.kind);
  out += ", \"entries\": [";
  for (size_t k = 0; k < s.entries.size(); ++k) {
    const SidecarEntry& e = s.entries[k];
    out += k == 0 ? "\n  {\"path\": " : ",\n  {\"path\": ";
    putString(out, e.path);
    out += ", \"file\": ";
    putString(out, e.file);
    out += ", \"entry\": ";
    putString(out, e.entry);
    out += ", \"sha256\": ";
    putString(out, e.sha256);
    out += ", \"fields\": {";
    for (size_t f = 0; f < e.fields.size(); ++f) {
      if (f > 0) out += ", ";
      putString(out, e.fields[f].name);
      out += ": ";
      if (e.fields[f].isText) {
        putString(out, e.fields[f].text);
      } else {
        out += fmt::format("{}", e.fields[f].number);
      }
    }
    out += "}}";
  }
  out += "\n]}\n";
  return out;
}

// Members other than the ones read are ignored, both at the top level and inside entries. A field
// holding an object or array is an error, and entries come back in document order.
base::Result<Sidecar> DecodeSidecar(std::string_view text) {
  const value doc = HV_TRY(parser(text).Document());
  if (doc.t != value::type::kObject) return base::Failf("sidecar: not a JSON object");
  const value* version = doc.Member("sidecar");
  if (version == nullptr || version->t != value::type::kNumber || version->number != kVersion) {
    return base::Failf("sidecar: not a version {} sidecar", kVersion);
  }
  const value* kind = doc.Member("kind");
  const value* entries = doc.Member("entries");
  if (kind == nullptr || kind->t != value::type::kString) {
    return base::Failf("sidecar: no \"kind\"");
  }
  if (entries == nullptr || entries->t != value::type::kArray) {
    return base::Failf("sidecar: no \"entries\" list");
  }
  Sidecar s;
  s.kind = kind->text;
  for (size_t k = 0; k < entries->items.size(); ++k) {
    const value& v = entries->items[k];
    if (v.t != value::type::kObject) return base::Failf("sidecar: entry {} is not an object", k);
    SidecarEntry e;
    e.path = HV_TRY(textMember(v, "path", k));
    e.file = HV_TRY(textMember(v, "file", k));
    e.entry = HV_TRY(textMember(v, "entry", k));
    e.sha256 = HV_TRY(textMember(v, "sha256", k));
    const value* fields = v.Member("fields");
    if (fields == nullptr || fields->t != value::type::kObject) {
      return base::Failf("sidecar: entry {} has no \"fields\"", k);
    }
    for (const auto& [name, f] : fields->members) {
      if (f.t == value::type::kString) {
        e.fields.push_back(TextField(name, f.text));
      } else if (f.t == value::type::kNumber) {
        e.fields.push_back(NumberField(name, f.number));
      } else {
        return base::Failf("sidecar: entry {} field \"{}\" is neither number nor text", k, name);
      }
    }
    s.entries.push_back(std::move(e));
  }
  return s;
}

// Hashes data with base::Sha256Of and formats the digest as 64 lower-case hex characters.
std::string Sha256Hex(std::span<const uint8_t> data) { return DigestHex(base::Sha256Of(data)); }

std::string DigestHex(const base::Sha256Digest& d) {
  std::string out;
  out.reserve(64);
  for (uint8_t b : d) out += fmt::format("{:02x}", b);
  return out;
}

// isText picks which of number and text is meaningful; the other keeps its default, so == compares
// fields exactly.
SidecarField NumberField(std::string name, int64_t v) { return {std::move(name), v, {}, false}; }

SidecarField TextField(std::string name, std::string v) {
  return {std::move(name), 0, std::move(v), true};
}

// hotspot_x and hotspot_y are the low and high 16 bits of PackedDims; for example, PackedDims
// 0x00200010 gives hotspot_x 16 and hotspot_y 32.
std::vector<SidecarField> ImageFields(const halvenrook::assets::cpacked::Entry& e) {
  return {NumberField("flags", e.Flags),
          NumberField("width", e.Width),
          NumberField("height", e.Height),
          NumberField("anchor_x", e.AnchorX),
          NumberField("anchor_y", e.AnchorY),
          NumberField("hotspot_x", e.PackedDims & 0xFFFF),
          NumberField("hotspot_y", e.PackedDims >> 16),
          NumberField("blob_offset", e.BlobOffset)};
}

// group is stored as a text field, ahead of the record's numeric fields.
std::vector<SidecarField> HeroFrameFields(std::string_view group,
                                          const halvenrook::assets::heroes::IDCRecord& r) {
  return {TextField("group", std::string(group)),
          NumberField("offset", r.Offset),
          NumberField("size", r.Size),
          NumberField("x", r.XMin),
          NumberField("y", r.YMin),
          NumberField("width", r.Width),
          NumberField("height", r.Height)};
}

std::vector<SidecarField> BackdropFields(int width, int height) {
  return {NumberField("width", width), NumberField("height", height)};
}

std::vector<SidecarField> MusicFields(const halvenrook::assets::soundcmp::Entry& e) {
  return {NumberField("offset", e.Offset), NumberField("size", e.Size),
          NumberField("flags", e.Flags)};
}

}  // namespace halvenrook::tools::assets
