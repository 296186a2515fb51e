/*
 * Parses command-line options into variables owned by the caller, and converts option text to
 * integers, floats and booleans. Each definer sets its target to the default and records a Flag
 * under its name in flags_. Parse then calls ParseOne once per option: it finds the Flag, and
 * SetValue parses the text, runs the optional check and stores the result. When parsing stops, the
 * remaining arguments go to rest_. Errors print the message and the Usage listing through Print,
 * and in exit-on-error mode they end the process.
 */
#include "base/flags.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "base/format.h"

namespace halvenrook::base {
namespace {

const Error& ErrParse() {
  static const Error e = Error::New("parse error");
  return e;
}
const Error& ErrRange() {
  static const Error e = Error::New("value out of range");
  return e;
}

// Folds ASCII letters only; every other byte, including UTF-8 bytes, is left as it is.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool EqualFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Letters give 10 to 35 and anything else gives 99, so a single `d >= base` test rejects any
// character that is not a digit of the base, e.g. 'g' (16) in hexadecimal.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return 99;
}

// Underscores may only separate digits, or follow a base prefix.
bool UnderscoresOK(std::string_view s) {
  // The state machine needs a digit (or a base prefix) before each underscore and a digit after
  // it. "1_000" and "0x_ff" pass, while "_1", "1__0", "1_" and "1_.5" fail.
  char saw = '^';  // ^ start, 0 digit or prefix, _ underscore, ! other
  size_t i = 0;
  // The sign is dropped first, so "-_1" starts in state '^' and is refused at the underscore.
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  if (s.size() >= 2 && s[0] == '0') {
    const char c = Lower(s[1]);
    if (c == 'b' || c == 'o' || c == 'x') {
      hex = c == 'x';
      i = 2;
      saw = '0';
    }
  }
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if ((c >= '0' && c <= '9') || (hex && DigitValue(c) < 16)) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

}  // namespace

Result<int64_t> ParseInt(std::string_view s0) {
  std::string_view s = s0;
  if (s.empty()) return Fail(ErrParse());
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return Fail(ErrParse());
  int base = 10;
  bool prefixed = false;
  // A leading zero followed by any other character means octal even without a letter: "017" gives
  // 15 and "09" fails. A lone "0" skips this branch and is read as decimal.
  if (s[0] == '0' && s.size() > 1) {
    const char c = Lower(s[1]);
    if (c == 'x' || c == 'b' || c == 'o') {
      base = c == 'x' ? 16 : (c == 'b' ? 2 : 8);
      s.remove_prefix(2);
    } else {
      base = 8;
      s.remove_prefix(1);
    }
    prefixed = true;
  }
  // A hexadecimal or binary prefix with no digits, such as "0x" or "-0b", is a parse error.
  if (s.empty() && !(prefixed && base == 8)) return Fail(ErrParse());
  unsigned __int128 v = 0;
  bool underscores = false;
  // Underscores are skipped while the digits are added up. Where they may stand is checked once
  // afterwards, against the original text including its sign and prefix.
  for (char c : s) {
    if (c == '_') {
      underscores = true;
      continue;
    }
    const int d = DigitValue(c);
    if (d >= base) return Fail(ErrParse());
    v = v * base + static_cast<unsigned>(d);
    // Clamping at 2^64 keeps the 128-bit product from overflowing at base 16, and the clamped
    // value still fails both range tests below.
    if (v > (static_cast<unsigned __int128>(1) << 64)) v = static_cast<unsigned __int128>(1) << 64;
  }
  if (underscores && !UnderscoresOK(s0)) return Fail(ErrParse());
  // A negative value may reach 2^63, so "-9223372036854775808" gives INT64_MIN. A positive value
  // must stay below it, so "9223372036854775808" is a range error.
  const unsigned __int128 limit = static_cast<unsigned __int128>(1) << 63;
  if (neg) {
    if (v > limit) return Fail(ErrRange());
    return static_cast<int64_t>(-static_cast<__int128>(v));
  }
  if (v >= limit) return Fail(ErrRange());
  return static_cast<int64_t>(v);
}

Result<double> ParseFloat(std::string_view s0) {
  std::string_view s = s0;
  if (s.empty()) return Fail(ErrParse());
  std::string_view body = s;
  bool neg = false;
  if (body[0] == '+' || body[0] == '-') {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  if (EqualFold(body, "inf") || EqualFold(body, "infinity")) {
    return neg ? -HUGE_VAL : HUGE_VAL;
  }
  // Only an unsigned "nan" is accepted here; a signed one falls into the syntax loop and fails at
  // 'n'.
  if (EqualFold(body, "nan") && body.size() == s.size()) return std::nan("");
  // Validate the syntax ourselves, then let strtod do the conversion.
  std::string clean;
  bool hex = body.size() >= 2 && body[0] == '0' && Lower(body[1]) == 'x';
  // The underscore rule is applied to the full text, sign included.
  if (body.find('_') != std::string_view::npos && !UnderscoresOK(s0)) return Fail(ErrParse());
  size_t i = hex ? 2 : 0;
  bool digits = false, dot = false, exp = false;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '_') continue;
    // In hexadecimal 'e' counts as a digit, so there the exponent letter can only be 'p'. After
    // the exponent only decimal digits are allowed, and neither a dot nor a second exponent letter
    // is.
    if (!exp && ((c >= '0' && c <= '9') || (hex && DigitValue(c) < 16))) {
      digits = true;
    } else if (c == '.' && !dot && !exp) {
      dot = true;
    } else if (!exp && ((hex && Lower(c) == 'p') || (!hex && Lower(c) == 'e'))) {
      if (!digits) return Fail(ErrParse());
      exp = true;
      // An optional sign after the exponent letter is stepped over, but at least one character
      // must follow, so "1e" and "1e+" fail.
      if (i + 1 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-')) ++i;
      if (i + 1 >= body.size()) return Fail(ErrParse());
    } else if (exp && c >= '0' && c <= '9') {
      continue;
    } else {
      return Fail(ErrParse());
    }
  }
  // A hexadecimal float needs an exponent: "0x1p3" gives 8, while "0x1.8" is refused.
  if (!digits || (hex && !exp)) return Fail(ErrParse());
  for (char c : s) {
    if (c != '_') clean.push_back(c);
  }
  errno = 0;
  char* end = nullptr;
  // The text passed to strtod keeps the sign and loses the underscores, and strtod must consume
  // all of it.
  const double v = std::strtod(clean.c_str(), &end);
  if (end != clean.c_str() + clean.size()) return Fail(ErrParse());
  // Overflow to infinity, as with "1e400", is a range error. An underflowing value such as
  // "1e-400" is returned as strtod produced it.
  if (errno == ERANGE && std::isinf(v)) return Fail(ErrRange());
  return v;
}

Result<bool> ParseBool(std::string_view s) {
  // Only these exact spellings are accepted, so "yes" and "tRuE" are parse errors.
  if (s == "1" || s == "t" || s == "T" || s == "TRUE" || s == "true" || s == "True") return true;
  if (s == "0" || s == "f" || s == "F" || s == "FALSE" || s == "false" || s == "False") {
    return false;
  }
  return Fail(ErrParse());
}

const Error& FlagSet::ErrHelp() {
  static const Error e = Error::New("flag: help requested");
  return e;
}

FlagSet::FlagSet(std::string name, Mode mode) : name_(std::move(name)), mode_(mode) {}

FlagSet::Flag& FlagSet::Define(Kind kind, void* target, std::string name, std::string def,
                               std::string usage) {
  // operator[] inserts or overwrites, so defining a name twice replaces the earlier Flag. The
  // earlier target keeps the default it was given. The returned reference stays valid because map
  // nodes do not move, which lets Int and Float attach their checks.
  Flag& f = flags_[name];
  f = Flag{kind, name, std::move(usage), std::move(def), target, nullptr, nullptr};
  return f;
}

void FlagSet::String(std::string* target, std::string name, std::string def, std::string usage) {
  *target = def;
  Define(Kind::kString, target, std::move(name), std::move(def), std::move(usage));
}

// The default text is empty, so Usage never shows a default for a list option.
void FlagSet::Strings(std::vector<std::string>* target, std::string name, std::string usage) {
  target->clear();
  Define(Kind::kStrings, target, std::move(name), "", std::move(usage));
}

void FlagSet::Int(int64_t* target, std::string name, int64_t def, std::string usage,
                  IntCheck check) {
  *target = def;
  Define(Kind::kInt, target, std::move(name), std::to_string(def), std::move(usage)).int_check =
      std::move(check);
}

void FlagSet::Float(double* target, std::string name, double def, std::string usage,
                    FloatCheck check) {
  *target = def;
  Define(Kind::kFloat, target, std::move(name), FormatFloat(def), std::move(usage)).float_check =
      std::move(check);
}

void FlagSet::Bool(bool* target, std::string name, bool def, std::string usage) {
  *target = def;
  Define(Kind::kBool, target, std::move(name), def ? "true" : "false", std::move(usage));
}

void FlagSet::Print(std::string_view text) const {
  // output_set_ separates "never set" (standard error) from "set to an empty function" (discard).
  if (output_set_) {
    if (output_) output_(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string FlagSet::Usage() const {
  std::string out = fmt::format("Usage of {}:\n", name_);
  // flags_ is a std::map, so entries are listed in lexical order of their names.
  for (const auto& [name, f] : flags_) {
    std::string line = "  -" + name;
    const char* kind = nullptr;
    switch (f.kind) {
      case Kind::kString:
      case Kind::kStrings:
        kind = "string";
        break;
      case Kind::kInt:
        kind = "int";
        break;
      case Kind::kFloat:
        kind = "float";
        break;
      case Kind::kBool:
        break;
    }
    if (kind != nullptr) {
      line += ' ';
      line += kind;
    }
    // Short entries ("  -x") keep the help text on the same line.
    line += line.size() <= 4 ? "\t" : "\n    \t";
    for (char c : f.usage) {
      line += c;
      // Each new line in the usage text is indented to match the first.
      if (c == '\n') line += "    \t";
    }
    bool zero = false;
    switch (f.kind) {
      case Kind::kString:
      case Kind::kStrings:
        zero = f.def_value.empty();
        break;
      case Kind::kInt:
      case Kind::kFloat:
        zero = f.def_value == "0";
        break;
      case Kind::kBool:
        zero = f.def_value == "false";
        break;
    }
    // Zero defaults are left out. Only single strings are quoted, so "-out" with default "a b"
    // shows (default "a b").
    if (!zero) {
      if (f.kind == Kind::kString) {
        line += fmt::format(" (default {})", Quote(f.def_value));
      } else {
        line += fmt::format(" (default {})", f.def_value);
      }
    }
    out += line;
    out += '\n';
  }
  return out;
}

Status FlagSet::Failf(std::string message) {
  Print(message + "\n");
  Print(Usage());
  return Fail(Error::New(std::move(message)));
}

// The target is written only after the value has parsed and any check has passed. Each occurrence
// of a list option appends one more element.
Status FlagSet::SetValue(const Flag& f, const std::string& value) {
  switch (f.kind) {
    case Kind::kString:
      *static_cast<std::string*>(f.target) = value;
      return Ok();
    case Kind::kStrings:
      static_cast<std::vector<std::string>*>(f.target)->push_back(value);
      return Ok();
    case Kind::kInt: {
      auto v = ParseInt(value);
      if (!v) return Fail(v.error());
      if (f.int_check) HV_TRY(f.int_check(*v));
      *static_cast<int64_t*>(f.target) = *v;
      return Ok();
    }
    case Kind::kFloat: {
      auto v = ParseFloat(value);
      if (!v) return Fail(v.error());
      if (f.float_check) HV_TRY(f.float_check(*v));
      *static_cast<double*>(f.target) = *v;
      return Ok();
    }
    case Kind::kBool: {
      auto v = ParseBool(value);
      if (!v) return Fail(v.error());
      *static_cast<bool*>(f.target) = *v;
      return Ok();
    }
  }
  return Ok();
}

bool FlagSet::ParseOne(std::vector<std::string>& args, size_t& pos, Status& err) {
  if (pos >= args.size()) return false;
  const std::string& s = args[pos];
  // A lone "-", an empty argument or any argument not starting with '-' stops parsing without
  // consuming it.
  if (s.size() < 2 || s[0] != '-') return false;
  size_t minuses = 1;
  if (s[1] == '-') {
    minuses = 2;
    if (s.size() == 2) {  // "--" ends the options
      ++pos;
      return false;
    }
  }
  std::string name = s.substr(minuses);
  // Three or more dashes, or "-=x", are syntax errors.
  if (name.empty() || name[0] == '-' || name[0] == '=') {
    err = Failf("bad flag syntax: " + s);
    return false;
  }
  ++pos;
  bool has_value = false;
  std::string value;
  // The search starts at 1, so the name before '=' is never empty; "-n=" gives the empty value.
  if (auto eq = name.find('=', 1); eq != std::string::npos) {
    value = name.substr(eq + 1);
    name.resize(eq);
    has_value = true;
  }
  auto it = flags_.find(name);
  if (it == flags_.end()) {
    // -help and -h act as built-ins only when no option of that name was defined.
    if (name == "help" || name == "h") {
      Print(Usage());
      err = Fail(ErrHelp());
      return false;
    }
    err = Failf("flag provided but not defined: -" + name);
    return false;
  }
  const Flag& f = it->second;
  // The name is recorded before its value is checked, so a failing option still counts as set.
  set_.insert(name);
  // A boolean never takes the next argument: "-v false" sets v to true, and "false" then stops
  // parsing and becomes the first remaining argument.
  if (f.kind == Kind::kBool) {
    if (has_value) {
      if (auto st = SetValue(f, value); !st) {
        err = Failf(fmt::format("invalid boolean value {} for -{}: {}", Quote(value), name,
                                st.error().Message()));
        return false;
      }
    } else {
      *static_cast<bool*>(f.target) = true;
    }
    return true;
  }
  // Any next argument is taken as the value, even one starting with a dash: "-o -x" sets o to
  // "-x".
  if (!has_value && pos < args.size()) {
    value = args[pos++];
    has_value = true;
  }
  if (!has_value) {
    err = Failf("flag needs an argument: -" + name);
    return false;
  }
  if (auto st = SetValue(f, value); !st) {
    err = Failf(
        fmt::format("invalid value {} for flag -{}: {}", Quote(value), name, st.error().Message()));
    return false;
  }
  return true;
}

Status FlagSet::Parse(const std::vector<std::string>& args_in) {
  std::vector<std::string> args = args_in;
  set_.clear();
  size_t pos = 0;
  Status err = Ok();
  while (ParseOne(args, pos, err)) {
  }
  // On error the arguments after the failing option still become the remaining ones.
  rest_.assign(args.begin() + static_cast<std::ptrdiff_t>(std::min(pos, args.size())), args.end());
  // A Status that tests true means success, which ends parsing normally.
  if (err) return Ok();
  if (mode_ == Mode::kExitOnError) {
    // Help exits with status 0 and any other error with 2; in continue-on-error mode the error is
    // returned instead.
    if (err.error().Is(ErrHelp())) std::exit(0);
    std::exit(2);
  }
  return err;
}

}  // namespace halvenrook::base
