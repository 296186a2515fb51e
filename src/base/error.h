// Error values: a message plus an optional wrapped cause, never exceptions.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace halvenrook::base {

// An immutable error: its text and, when it wraps another error, that cause.
// Copies share the same node, so a package-level sentinel keeps its identity
// however often it is copied, wrapped and returned.
class [[nodiscard]] Error {
 public:
  // A leaf error with the given text.
  static Error New(std::string message);
  // An error whose text is `message` and which keeps `cause` reachable for Is().
  static Error Wrap(std::string message, Error cause);

  const std::string& Message() const noexcept { return node_->message; }
  // The wrapped error, or nullptr for a leaf.
  const Error* Cause() const noexcept { return node_->cause.get(); }
  // True when this error or any error it wraps is `target` (the same value, not
  // merely the same text).
  bool Is(const Error& target) const noexcept;

  friend bool operator==(const Error& a, const Error& b) noexcept { return a.node_ == b.node_; }

 private:
  struct Node {
    std::string message;
    std::shared_ptr<const Error> cause;
  };
  explicit Error(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  std::shared_ptr<const Node> node_;
};

// What a function that can fail gives: its value (none for Status), or the Error that says
// why not. Dropping one unread does not compile silently: the build warns, and the project
// treats that warning as an error.
template <typename T>
class [[nodiscard]] Result : public std::expected<T, Error> {
 public:
  using std::expected<T, Error>::expected;
  Result() = default;
  Result(const std::expected<T, Error>& e) : std::expected<T, Error>(e) {}
  Result(std::expected<T, Error>&& e) : std::expected<T, Error>(std::move(e)) {}
};
using Status = Result<void>;

inline std::unexpected<Error> Fail(Error e) { return std::unexpected<Error>(std::move(e)); }
inline Status Ok() { return {}; }

// End-of-data causes shared by every decoder: no byte of a value was left, or
// only part of it.
const Error& ErrEOF();
const Error& ErrUnexpectedEOF();

namespace detail {
template <typename T>
inline constexpr bool kIsError = std::is_same_v<std::remove_cvref_t<T>, Error>;

template <typename... Args>
const Error* FirstError(const Args&... args) {
  [[maybe_unused]] const Error* found = nullptr;
  [[maybe_unused]] auto pick = [&found](const auto& a) {
    if constexpr (kIsError<decltype(a)>) {
      if (found == nullptr) found = &a;
    }
  };
  (pick(args), ...);
  return found;
}
}  // namespace detail

// Formats a message with {fmt}; an Error argument prints as its text and the first
// one becomes the wrapped cause, as a "%w" does.
template <typename... Args>
Error Errorf(fmt::format_string<const Args&...> format, const Args&... args) {
  std::string message = fmt::format(format, args...);
  if (const Error* cause = detail::FirstError(args...))
    return Error::Wrap(std::move(message), *cause);
  return Error::New(std::move(message));
}

// Errorf wrapped in std::unexpected, for returning from a function that gives a Result.
template <typename... Args>
std::unexpected<Error> Failf(fmt::format_string<const Args&...> format, const Args&... args) {
  return std::unexpected<Error>(Errorf(format, args...));
}

}  // namespace halvenrook::base

template <>
struct fmt::formatter<halvenrook::base::Error> : fmt::formatter<std::string_view> {
  auto format(const halvenrook::base::Error& e, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(e.Message(), ctx);
  }
};

// Propagates the error of a Result/Status expression unchanged, else yields its value.
#define HV_TRY(expr)                                                                \
  ({                                                                                \
    auto hv_try_result_ = (expr);                                                   \
    if (!hv_try_result_) return std::unexpected(std::move(hv_try_result_).error()); \
    std::move(hv_try_result_).value();                                              \
  })

// Propagates the error of a Result/Status expression with a prefix of context, else yields
// its value: HV_TRYF(file.Read(buf), "read {}", name) fails with "read NAME: REASON", the
// original error kept as the cause (as Failf("read {}: {}", name, err) does).
#define HV_TRYF(expr, format, ...)                                                  \
  ({                                                                                \
    auto hv_try_result_ = (expr);                                                   \
    if (!hv_try_result_) {                                                          \
      return ::halvenrook::base::Failf(format ": {}" __VA_OPT__(, ) __VA_ARGS__,     \
                                       std::move(hv_try_result_).error());          \
    }                                                                               \
    std::move(hv_try_result_).value();                                              \
  })
