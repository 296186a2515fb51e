// The crash handler: the folder a crash leaves (its name, report.txt, report.json, the
// published files), the report on standard error when no folder can be made, and an end
// without hanging when the writing itself faults. The crashes happen in a child program
// (crash_child.cpp), one per kind; the published files' rules and the default folder are
// checked in this process.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <csignal>
#include <memory>

#include "platform/crash/crash.h"
#include "platform/process.h"
#include "tests/fixtures/tempdir.h"
#include "tests/platform/crash/crash_child.h"

namespace halvenrook::platform::crash {
namespace {

// A small JSON checker: true when `s` is one JSON value and nothing else.
class Json {
 public:
  explicit Json(std::string_view s) : s_(s) {}
  bool Valid() {
    if (!value()) return false;
    space();
    return i_ == s_.size();
  }

 private:
  void space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r'))
      ++i_;
  }
  bool eat(char c) {
    space();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  bool string() {
    if (!eat('"')) return false;
    while (i_ < s_.size() && s_[i_] != '"') {
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++i_ >= s_.size()) return false;
        if (s_[i_] == 'u') {
          if (i_ + 4 >= s_.size()) return false;
          for (int k = 1; k <= 4; ++k) {
            if (!std::isxdigit(static_cast<unsigned char>(s_[i_ + k]))) return false;
          }
          i_ += 4;
        } else if (std::string_view("\"\\/bfnrt").find(s_[i_]) == std::string_view::npos) {
          return false;
        }
      }
      ++i_;
    }
    return eat('"');
  }
  bool value() {
    space();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    if (c == '"') return string();
    if (c == '{' || c == '[') {
      ++i_;
      const char close = c == '{' ? '}' : ']';
      if (eat(close)) return true;
      do {
        if (c == '{' && (!string() || !eat(':'))) return false;
        if (!value()) return false;
      } while (eat(','));
      return eat(close);
    }
    const size_t start = i_;
    while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '-' ||
                              s_[i_] == '.' || s_[i_] == '+')) {
      ++i_;
    }
    const std::string_view word = s_.substr(start, i_ - start);
    return word == "true" || word == "false" || word == "null" ||
           std::regex_match(std::string(word), std::regex(R"(-?\d+(\.\d+)?([eE][-+]?\d+)?)"));
  }
  std::string_view s_;
  size_t i_ = 0;
};

TEST(CrashJsonChecker, TellsJsonFromNot) {
  EXPECT_TRUE(Json(R"({"a":[1,"x\n",{"b":null}],"c":-2.5})").Valid());
  for (const char* bad : {R"({"a":1,})", R"({"a" 1})", "{\"a\":\"\x01\"}", R"(["x"] 1)", "{"}) {
    EXPECT_FALSE(Json(bad).Valid()) << bad;
  }
}

TEST(Crash, InstallNeedsAFolder) {
  auto st = InstallCrashHandler({});
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "crash handler: no folder for the reports");
}

TEST(CrashFiles, BadNamesAndTooManyAreErrors) {
  for (const char* name : {"", ".", "..", "a/b", "a\\b", "c:d", "report.txt", "report.json"}) {
    auto st = SetCrashFile(name, {1});
    ASSERT_FALSE(st) << name;
    EXPECT_NE(st.error().Message().find("not a plain file name"), std::string::npos);
  }
  for (int i = 0; i < kMaxCrashFiles; ++i) {
    ASSERT_TRUE(SetCrashFile(std::string{'f', static_cast<char>('0' + i)}, {1}));
  }
  // Replacing one is fine; a new name is one too many until one is withdrawn.
  EXPECT_TRUE(SetCrashFile("f0", {2, 3}));
  auto st = SetCrashFile("more", {1});
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "crash file \"more\": already 8 files published");
  EXPECT_TRUE(SetCrashFile("f3", {}));
  EXPECT_TRUE(SetCrashFile("more", {1}));
  for (int i = 0; i < kMaxCrashFiles; ++i)
    ASSERT_TRUE(SetCrashFile(std::string{'f', static_cast<char>('0' + i)}, {}));
  ASSERT_TRUE(SetCrashFile("more", {}));
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets (nullptr: removes) an environment variable, and puts it back when it goes away.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    Set(value);
  }
  ~EnvVar() { Set(had_ ? old_.c_str() : nullptr); }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;
  void Set(const char* value) {
#ifdef _WIN32
    _putenv_s(name_, value != nullptr ? value : "");
#else
    if (value != nullptr) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
#endif
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

#ifdef _WIN32
constexpr const char* kHomeVar = "USERPROFILE";
constexpr char kSep = '\\';
#else
constexpr const char* kHomeVar = "HOME";
constexpr char kSep = '/';
#endif

TEST(CrashFiles, AGrowingFileIsItsAppendsAndTheLastEnding) {
  auto file = PublishGrowingCrashFile("growing.bin");
  ASSERT_TRUE(file) << file.error().Message();
  GrowingCrashFile& g = **file;
  EXPECT_EQ(PublishedCrashFile("growing.bin"), std::vector<uint8_t>{});
  // Pieces that fill and cross the storage's chunks, each with its own ending.
  std::vector<uint8_t> want;
  for (size_t piece : {size_t{3}, size_t{70000}, size_t{0}, size_t{200000}}) {
    std::vector<uint8_t> bytes(piece);
    for (size_t i = 0; i < piece; ++i) bytes[i] = static_cast<uint8_t>(want.size() + i * 31);
    const std::vector<uint8_t> ending = {static_cast<uint8_t>(piece), 0xee};
    ASSERT_TRUE(g.Append(bytes, ending));
    want.insert(want.end(), bytes.begin(), bytes.end());
    std::vector<uint8_t> whole = want;
    whole.insert(whole.end(), ending.begin(), ending.end());
    ASSERT_EQ(PublishedCrashFile("growing.bin"), whole) << "after " << piece;
  }
  EXPECT_EQ(g.Size(), want.size());
  // Too long an ending or too many bytes change nothing.
  const std::vector<uint8_t> before = PublishedCrashFile("growing.bin");
  EXPECT_FALSE(g.Append({}, std::vector<uint8_t>(GrowingCrashFile::kMaxEnding + 1)));
  EXPECT_FALSE(g.Append(std::vector<uint8_t>(GrowingCrashFile::kMaxBytes - want.size() + 1), {}));
  EXPECT_EQ(PublishedCrashFile("growing.bin"), before);
  // Published again as plain bytes, then withdrawn.
  ASSERT_TRUE(SetCrashFile("growing.bin", {7}));
  EXPECT_EQ(PublishedCrashFile("growing.bin"), std::vector<uint8_t>{7});
  ASSERT_TRUE(SetCrashFile("growing.bin", {}));
  EXPECT_EQ(PublishedCrashFile("growing.bin"), std::vector<uint8_t>{});
  EXPECT_FALSE(PublishGrowingCrashFile("a/b"));
}

TEST(CrashFolder, DefaultIsTheStateFolder) {
#ifdef _WIN32
  EnvVar local("LOCALAPPDATA", "C:\\Users\\Zoe\\AppData\\Local");
  EXPECT_EQ(DefaultCrashFolder(), "C:\\Users\\Zoe\\AppData\\Local\\Halvenrook\\crashes");
  local.Set(nullptr);
  EXPECT_EQ(DefaultCrashFolder(), "");
#else
  EnvVar state("XDG_STATE_HOME", nullptr);
  EnvVar home("HOME", "/h");
  struct Case {
    const char* state;  // nullptr: unset
    const char* home;
    std::string want;
  } cases[] = {
      {"/st", "/h", "/st/halvenrook/crashes"},
      {nullptr, "/h", "/h/.local/state/halvenrook/crashes"},
      {"", "/h", "/h/.local/state/halvenrook/crashes"},
      {"rel", "/h", "/h/.local/state/halvenrook/crashes"},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    state.Set(c.state);
    home.Set(c.home);
    EXPECT_EQ(DefaultCrashFolder(), c.want) << (c.state ? c.state : "(unset)");
  }
#endif
}

#ifdef HALVENROOK_CRASH_CHILD

struct ChildRun {
  int status = -1;
  std::string err;  // what the child wrote on standard error
};

// Runs the child with its home folder at `home`; fails the test when it has not ended in 60
// seconds.
ChildRun Crash(const std::string& kind, const std::string& folder, const std::string& home,
               const std::string& errFile) {
  base::Result<std::unique_ptr<ChildProcess>> child = [&] {
    EnvVar h(kHomeVar, home.c_str());
    return ChildProcess::Start(HALVENROOK_CRASH_CHILD, {kind, folder, errFile});
  }();
  ChildRun run;
  if (!child) {
    ADD_FAILURE() << child.error().Message();
    return run;
  }
  ChildProcess& c = **child;
  auto waited = std::async(std::launch::async, [&] {
    std::string line;
    while (c.ReadLine(line)) {
    }
    return c.Wait();
  });
  if (waited.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    ADD_FAILURE() << kind << ": the child did not end";
    c.Kill();
  }
  run.status = waited.get();
  run.err = ReadAll(errFile);
  return run;
}

// What a crash of a kind looks like on this system.
struct Kind {
  const char* name;    // the child's argument
  const char* crash;   // what report.txt says after "Crash: "
  const char* short_;  // in the line on standard error
  int status;
  bool address;  // the report gives an address
};

#ifdef _WIN32
constexpr int kAccess = static_cast<int>(0xC0000005u);
const Kind kSegv{"", "exception EXCEPTION_ACCESS_VIOLATION (0xc0000005)",
                 "EXCEPTION_ACCESS_VIOLATION", kAccess, true};
const Kind kAbort{"", "signal SIGABRT", "SIGABRT", 3, false};
const Kind kFpe{"", "exception EXCEPTION_INT_DIVIDE_BY_ZERO (0xc0000094)",
                "EXCEPTION_INT_DIVIDE_BY_ZERO", static_cast<int>(0xC0000094u), true};
const std::vector<std::string> kFolderFiles = {"minidump.dmp", "notes.txt", "replay.rec",
                                               "report.json", "report.txt"};
#else
const Kind kSegv{"", "signal SIGSEGV", "SIGSEGV", 128 + SIGSEGV, true};
const Kind kAbort{"", "signal SIGABRT", "SIGABRT", 128 + SIGABRT, false};
const Kind kFpe{"", "signal SIGFPE", "SIGFPE", 128 + SIGFPE, true};
const std::vector<std::string> kFolderFiles = {"notes.txt", "replay.rec", "report.json",
                                               "report.txt"};
#endif

Kind Named(const char* name, Kind k) {
  k.name = name;
  return k;
}

class CrashKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(CrashKinds, LeaveAFolderAndEndWithTheirStatus) {
  const Kind k = GetParam();
  testing::TempDir tmp;
  const std::string home = tmp.Join("home");
  const std::string folder = home + "/state/crashes";
  const ChildRun run = Crash(k.name, folder, home, tmp.Join("stderr.txt"));
  EXPECT_EQ(run.status, k.status);

  const std::vector<std::string> made = testing::NamesIn(folder);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(std::regex_match(made[0], std::regex(R"(halvenrook-crash-\d{8}-\d{6})"))) << made[0];
  const std::string dir = folder + "/" + made[0];
  EXPECT_EQ(testing::NamesIn(dir), kFolderFiles);
  const std::string shown = "~/state/crashes" + std::string(1, kSep) + made[0];

  const std::string report = ReadAll(dir + "/report.txt");
  EXPECT_TRUE(report.starts_with("Halvenrook crash test\nData: ~/game\n")) << report;
  EXPECT_NE(report.find("\nCrash: " + std::string(k.crash) + (k.address ? " (address 0x" : "\n")),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\nReplay: none in ~/x\nFolder: " + shown + "\n"), std::string::npos);
  // A backtrace line (a module and an address) or the word that there is none.
  EXPECT_TRUE(
      std::regex_search(report, std::regex(R"(\nBacktrace:\n(  none\n|  \S+.*\[0x[0-9a-f]+\]\n))")))
      << report;
  EXPECT_NE(report.find("  replay.rec (100000 bytes)\n  notes.txt (3 bytes)\n"), std::string::npos);
  // The last 500 lines, the oldest dropped.
  EXPECT_NE(report.find("\nLast log lines (500):\n"), std::string::npos);
  EXPECT_NE(report.find(" line 599\n"), std::string::npos);
  EXPECT_NE(report.find(" line 101\n"), std::string::npos);
  EXPECT_EQ(report.find(" line 100\n"), std::string::npos);
  EXPECT_TRUE(report.ends_with(" saves in ~/saves\n")) << report.substr(report.size() - 200);
  EXPECT_EQ(report.find(home), std::string::npos) << "the home folder is written as ~";

  const std::string json = ReadAll(dir + "/report.json");
  EXPECT_TRUE(Json(json).Valid()) << json.substr(0, 600);
  EXPECT_TRUE(json.starts_with(R"({"program":"crash_child","quote":"a \"b\"\n","crash":")" +
                               std::string(k.crash)))
      << json.substr(0, 200);
  EXPECT_NE(
      json.find(R"("files":[{"name":"replay.rec","bytes":100000},{"name":"notes.txt","bytes":3}])"),
      std::string::npos);
  EXPECT_NE(json.find(R"( saves in ~/saves"]})"), std::string::npos);
  EXPECT_NE(json.find(R"("note":"Replay: none in ~/x","time":")"), std::string::npos);
  EXPECT_EQ(json.find(home), std::string::npos);

  const std::vector<uint8_t> want = testing::CrashChildReplay(100000);
  EXPECT_EQ(ReadAll(dir + "/replay.rec"), std::string(want.begin(), want.end()));
  EXPECT_EQ(ReadAll(dir + "/notes.txt"), "ok\n");
  // Beside what the C library says, if anything (the failed assert's line, before it or, on
  // Windows, after it).
  EXPECT_NE(run.err.find("halvenrook: crashed (" + std::string(k.short_) + "); the report is in " +
                         shown + kSep + "\n"),
            std::string::npos)
      << run.err;
}

INSTANTIATE_TEST_SUITE_P(All, CrashKinds,
                         ::testing::Values(Named("null", kSegv), Named("abort", kAbort),
                                           Named("assert", kAbort), Named("fpe", kFpe),
                                           Named("thread", kSegv)
#ifndef _WIN32
                                           // Windows: the stack overflow goes to the filter
                                           // on a thread with no stack left; not tried.
                                           ,
                                           Named("overflow", kSegv)
#endif
                                               ),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Crash, NoFolderPutsTheReportOnStandardError) {
  testing::TempDir tmp;
  const std::string home = tmp.Join("home");
  const std::string blocker = tmp.Write("home/state", "a file where a folder should be");
  const ChildRun run = Crash("null", blocker + "/crashes", home, tmp.Join("stderr.txt"));
  EXPECT_EQ(run.status, kSegv.status);
  EXPECT_TRUE(
      run.err.starts_with("halvenrook: crashed; the crash folder could not be made in "
                          "~/state/crashes, so here is the report:\n\n"
                          "Halvenrook crash test\nData: ~/game\n"))
      << run.err;
  EXPECT_NE(
      run.err.find("\nCrash: " + std::string(kSegv.crash) + " (address 0x0000000000000000)\n"),
      std::string::npos);
  EXPECT_TRUE(run.err.ends_with(" saves in ~/saves\n"));
}

// A file being published anew on another thread at the crash comes out whole: one version,
// not a buffer freed or half replaced.
// Runs the child of `kind`, which ends with a memory fault; the one crash folder it made, or ""
// (a failure).
std::string FaultedFolder(const std::string& kind, const testing::TempDir& tmp) {
  const std::string home = tmp.Join("home");
  const std::string folder = home + "/crashes";
  const ChildRun run = Crash(kind, folder, home, tmp.Join("stderr.txt"));
  EXPECT_EQ(run.status, kSegv.status);
  const std::vector<std::string> made = testing::NamesIn(folder);
  EXPECT_EQ(made.size(), 1u);
  return made.size() == 1 ? folder + "/" + made[0] : "";
}

TEST(Crash, AFilePublishedDuringTheCrashIsWhole) {
  testing::TempDir tmp;
  const std::string dir = FaultedFolder("racing", tmp);
  ASSERT_FALSE(dir.empty());
  const std::string replay = ReadAll(dir + "/replay.rec");
  ASSERT_EQ(replay.size(), testing::kCrashChildRacingBytes);
  EXPECT_NE(replay[0], 0);
  EXPECT_EQ(replay.find_first_not_of(replay[0]), std::string::npos);
}

// A growing file appended to on another thread at the crash comes out as one whole append:
// the bytes up to some length, then the ending made for exactly that length.
TEST(Crash, AGrowingFileComesOutAsOfOneAppend) {
  testing::TempDir tmp;
  const std::string dir = FaultedFolder("growing", tmp);
  ASSERT_FALSE(dir.empty());
  const std::string rec = ReadAll(dir + "/input.rec");
  ASSERT_GE(rec.size(), 300008u);
  uint64_t len = 0;
  for (int b = 7; b >= 0; --b) len = len << 8 | static_cast<uint8_t>(rec[rec.size() - 8 + b]);
  ASSERT_EQ(len + 8, rec.size());
  for (size_t i = 0; i < len; ++i) {
    ASSERT_EQ(static_cast<uint8_t>(rec[i]), testing::CrashChildGrowingByte(i)) << "at " << i;
  }
  EXPECT_NE(
      ReadAll(dir + "/report.txt").find("  input.rec (" + std::to_string(rec.size()) + " bytes)\n"),
      std::string::npos);
}

// The handler faults again after the report's head: the process ends at once (within the
// test's wait), what was written stays.
TEST(Crash, AFaultWhileWritingEndsAtOnce) {
  testing::TempDir tmp;
  const std::string home = tmp.Join("home");
  const std::string folder = home + "/crashes";
  const ChildRun run = Crash("rewrite", folder, home, tmp.Join("stderr.txt"));
  EXPECT_EQ(run.status, kSegv.status);
  EXPECT_EQ(run.err, "halvenrook: crashed again while writing the crash report\n");
  const std::vector<std::string> made = testing::NamesIn(folder);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(ReadAll(folder + "/" + made[0] + "/report.txt"),
            "Halvenrook crash test\nData: ~/game\n");
}

#endif  // HALVENROOK_CRASH_CHILD

}  // namespace
}  // namespace halvenrook::platform::crash
