// Command-line options in the conventions users of the program know: "-name value",
// "-name=value", one or two dashes, booleans by bare name or "=true"/"=false"; parsing
// stops at the first non-option or after "--". Errors and the help listing go to the
// set's output (standard error by default).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace halvenrook::base {

class FlagSet {
 public:
  enum class Mode { kContinueOnError, kExitOnError };

  // Checks a parsed value; its error text becomes the reason of the option's parse error
  // ("invalid value %q for flag -%s: %v").
  using IntCheck = std::function<Status(int64_t)>;
  using FloatCheck = std::function<Status(double)>;

  FlagSet(std::string name, Mode mode);

  void String(std::string* target, std::string name, std::string def, std::string usage);
  // An option that may be given several times; each value is added, in order (none: empty).
  void Strings(std::vector<std::string>* target, std::string name, std::string usage);
  void Int(int64_t* target, std::string name, int64_t def, std::string usage,
           IntCheck check = nullptr);
  void Float(double* target, std::string name, double def, std::string usage,
             FloatCheck check = nullptr);
  void Bool(bool* target, std::string name, bool def, std::string usage);

  // Parses the arguments (without the program name). In continue-on-error mode an error
  // is returned after the message and listing are printed; ErrHelp() when help was asked
  // for. In exit-on-error mode the process ends with status 2, or 0 for help.
  Status Parse(const std::vector<std::string>& args);
  // Arguments left after parsing stopped.
  const std::vector<std::string>& Args() const { return rest_; }
  // Whether the last Parse set the named option (to any value, its default included).
  bool IsSet(std::string_view name) const { return set_.contains(name); }

  // Where messages and the listing go; an empty function discards them.
  void SetOutput(std::function<void(std::string_view)> out) {
    output_ = std::move(out);
    output_set_ = true;
  }
  // The help listing: "Usage of NAME:" and one entry per option in lexical order.
  std::string Usage() const;

  // The error returned when -help or -h was asked for but not defined.
  static const Error& ErrHelp();

 private:
  enum class Kind { kString, kStrings, kInt, kFloat, kBool };
  struct Flag {
    Kind kind;
    std::string name;
    std::string usage;
    std::string def_value;  // the default, as text
    void* target;
    IntCheck int_check;
    FloatCheck float_check;
  };
  Flag& Define(Kind kind, void* target, std::string name, std::string def, std::string usage);
  // Returns true while options remain; sets err on failure.
  bool ParseOne(std::vector<std::string>& args, size_t& pos, Status& err);
  Status SetValue(const Flag& f, const std::string& value);
  Status Failf(std::string message);
  void Print(std::string_view text) const;

  std::string name_;
  Mode mode_;
  std::map<std::string, Flag> flags_;
  std::vector<std::string> rest_;
  std::set<std::string, std::less<>> set_;  // the options the last Parse set
  std::function<void(std::string_view)> output_;
  bool output_set_ = false;
};

// Number parsing as the option parser does it (also useful to callers): integers in
// decimal, 0x hexadecimal, 0o/0 octal or 0b binary with optional sign and underscores
// between digits; floats in decimal or hexadecimal notation, "inf", "infinity", "nan".
// Errors: "parse error" or "value out of range".
Result<int64_t> ParseInt(std::string_view s);
Result<double> ParseFloat(std::string_view s);
Result<bool> ParseBool(std::string_view s);

}  // namespace halvenrook::base
