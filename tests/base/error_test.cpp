/*
 * Errors built with Errorf and Failf keep the formatted text of any error they wrap, and Is still
 * finds the wrapped error. Identity comes from the error value, not its text, so a new error with
 * the same message does not match. HV_TRY hands an inner failure back from the enclosing function
 * unchanged.
 */
#include "base/error.h"

#include <gtest/gtest.h>

namespace halvenrook::base {
namespace {

const Error kSentinel = Error::New("pkg: sentinel");

Result<int> Inner(bool fail) {
  if (fail) return Failf("{}: {} (have {})", kSentinel, 7, 3);
  return 42;
}

Result<int> Outer(bool fail) {
  // On success HV_TRY yields 42. On failure it returns the inner error at once, so the +1 never
  // runs.
  int v = HV_TRY(Inner(fail));
  return v + 1;
}

TEST(Error, WrappingKeepsTextAndIdentity) {
  Error wrapped = Errorf("read world.x{}: {}", 2, Errorf("{}: {}", kSentinel, 5));
  EXPECT_EQ(wrapped.Message(), "read world.x2: pkg: sentinel: 5");
  EXPECT_TRUE(wrapped.Is(kSentinel));
  // A different error with the same text is not the sentinel.
  EXPECT_FALSE(wrapped.Is(Error::New("pkg: sentinel")));
  EXPECT_FALSE(Error::New("other").Is(kSentinel));
  EXPECT_TRUE(kSentinel.Is(kSentinel));
}

TEST(Error, TryPropagatesUnchanged) {
  auto ok = Outer(false);
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, 43);
  auto bad = Outer(true);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().Message(), "pkg: sentinel: 7 (have 3)");
  EXPECT_TRUE(bad.error().Is(kSentinel));
}

TEST(Error, EndOfDataSentinelsAreDistinct) {
  EXPECT_EQ(ErrEOF().Message(), "EOF");
  EXPECT_EQ(ErrUnexpectedEOF().Message(), "unexpected EOF");
  EXPECT_FALSE(ErrEOF().Is(ErrUnexpectedEOF()));
  // Wrapping EOF in more text keeps it recognisable as EOF.
  EXPECT_TRUE(Errorf("x: {}", ErrEOF()).Is(ErrEOF()));
}

}  // namespace
}  // namespace halvenrook::base
