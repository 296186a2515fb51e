// SHA-256 against the standard's own examples, fed whole and in pieces.
#include "base/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace halvenrook::base {
namespace {

std::string hex(const Sha256Digest& d) {
  std::string s;
  for (uint8_t b : d) s += fmt::format("{:02x}", b);
  return s;
}

std::span<const uint8_t> bytesOf(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(Sha256, StandardVectors) {
  const struct {
    std::string_view in, want;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      // 896 bits: the padding takes a block of its own.
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
       "opqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex(Sha256Of(bytesOf(c.in))), c.want) << c.in;
    // Byte by byte, the same.
    Sha256 s;
    for (size_t i = 0; i < c.in.size(); ++i) s.Update(bytesOf(c.in.substr(i, 1)));
    EXPECT_EQ(hex(s.Sum()), c.want) << c.in;
  }
}

// A million 'a' in pieces of odd sizes that straddle the blocks; Sum in between leaves the
// hasher as it was.
TEST(Sha256, MillionAInOddPieces) {
  const std::vector<uint8_t> a(1000000, 'a');
  Sha256 s;
  size_t at = 0;
  for (size_t piece = 1; at < a.size(); piece = piece * 7 % 1000 + 1) {
    const size_t n = std::min(piece, a.size() - at);
    s.Update(std::span(a).subspan(at, n));
    at += n;
    if (at == 66) {
      EXPECT_EQ(s.Sum(), Sha256Of(std::span(a).first(66)));
    }
  }
  EXPECT_EQ(hex(s.Sum()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  s.Reset();
  EXPECT_EQ(hex(s.Sum()), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace halvenrook::base
