/*
 * Holds what a crash report needs in globals that the crash path reads without taking a lock: the
 * prepared setup, up to kMaxCrashFiles published files (fixed bytes or growing), a note line, and
 * a ring of recent log lines. Other threads replace these by atomic pointer swaps, freeing the old
 * value only while gCrashing is false. BeginCrash sets that flag and snapshots the files and note
 * into Facts. The writers then format Facts through Out, a small buffer over a raw write callback,
 * as a text head and body and a one-line JSON record, showing the home folder as "~".
 */
#include <algorithm>
#include <cstring>
#include <mutex>

#include <fmt/format.h>

#include "base/desktop.h"
#include "base/log.h"
#include "platform/crash/crash.h"
#include "platform/crash/crash_report.h"

namespace halvenrook::platform::crash {
namespace detail {
namespace {

// While this is null the writers leave out the head, the JSON fields and home-folder shortening.
std::atomic<const Prepared*> gSetup{nullptr};

// The published files. Writers take gFilesMu (the crash path never does); each slot's
// pointer is swapped atomically, so the crash path sees an old or a new buffer, whole.
std::mutex gFilesMu;
// A null slot is free; publish finds a file's slot by comparing names.
std::atomic<const Published*> gFiles[kMaxCrashFiles];
// Set once a crash is being written: from then on replaced buffers are kept, not freed.
// Sequentially consistent on both sides: a writer that reads false after its swap knows
// the crash path will read the new pointer, so the old one is no longer reachable.
std::atomic<bool> gCrashing{false};
// SetCrashNote's line, replaced under gFilesMu like a file.
std::atomic<const std::string*> gNote{nullptr};

// The ring of the last log lines: written under the logger's lock (one writer at a time),
// read by the crash path without a lock. A line being written at the very moment of the
// crash on another thread may come out mixed; every other line is whole.
char gLines[kCrashLogLines][kCrashLogLineBytes];
// Each line's length after truncation; the bytes in gLines carry no terminator.
uint16_t gLineLen[kCrashLogLines];
// Counts every line ever kept, and line i lives in slot i % kCrashLogLines. The release store
// pairs with the acquire loads in ForEachLine and LineCount, so a counted line's bytes are
// visible.
std::atomic<uint64_t> gLineCount{0};
// Makes KeepLogLines install the observer only once.
std::atomic<bool> gKeeping{false};

// A relaxed load suffices because one writer at a time updates the count. For example, line number
// kCrashLogLines + 2 lands in slot 2 and replaces line number 2.
void KeepLine(std::string_view line) {
  const uint64_t n = gLineCount.load(std::memory_order_relaxed);
  const size_t slot = n % kCrashLogLines;
  // Longer lines are cut short, not split across slots.
  const size_t len = std::min(line.size(), static_cast<size_t>(kCrashLogLineBytes));
  std::memcpy(gLines[slot], line.data(), len);
  gLineLen[slot] = static_cast<uint16_t>(len);
  gLineCount.store(n + 1, std::memory_order_release);
}

}  // namespace

// Sequentially consistent, as the published files: an install that finds no crash begun after
// its swap knows the crash path will read the new setup, and frees the old one.
const Prepared* Setup() { return gSetup.load(std::memory_order_seq_cst); }
// Takes ownership of `setup`; the replaced one is freed unless a crash has begun.
void SetSetup(const Prepared* setup) {
  const Prepared* old = gSetup.exchange(setup, std::memory_order_seq_cst);
  if (!gCrashing.load(std::memory_order_seq_cst)) delete old;
}

// The flag is stored before any pointer is read, so a writer swapping afterwards sees it and keeps
// its old buffer. Taking each file here freezes a growing file's length at this moment.
void BeginCrash(Facts& facts) {
  gCrashing.store(true, std::memory_order_seq_cst);
  for (int i = 0; i < kMaxCrashFiles; ++i)
    facts.files[i] = Take(gFiles[i].load(std::memory_order_seq_cst));
  facts.note = gNote.load(std::memory_order_seq_cst);
}

// Relaxed loads suffice: destruction cannot overlap an Append.
Growing::~Growing() {
  for (auto& c : chunks) delete[] c.load(std::memory_order_relaxed);
}

// For a fixed file the pointer is the whole snapshot; a growing one also needs a consistent length
// and ending.
Taken Take(const Published* p) {
  Taken t;
  t.file = p;
  if (p == nullptr || !p->growing) return t;
  const Growing& g = GrowingAccess::Of(*p->growing);
  // Retried while an append is publishing; an append that never finishes (its thread is the
  // one that crashed) leaves the values read last, whose length never passes the bytes
  // copied.
  for (int tries = 0; tries < 10000; ++tries) {
    // Append makes seq odd while it publishes and even again afterwards, so reading the same even
    // value before and after proves that no publish overlapped.
    const uint64_t before = g.seq.load(std::memory_order_acquire);
    t.length = g.length.load(std::memory_order_relaxed);
    // Clamped so that a torn value cannot make WriteTaken read past t.ending.
    t.endingLen = std::min<uint32_t>(g.endingLen.load(std::memory_order_relaxed),
                                     GrowingCrashFile::kMaxEnding);
    for (size_t w = 0; w < Growing::kEndingWords; ++w) {
      const uint64_t v = g.ending[w].load(std::memory_order_relaxed);
      // Byte i sits at bits 8 × (i % 8) of word i / 8, the packing Append uses.
      for (size_t b = 0; b < 8; ++b) t.ending[w * 8 + b] = static_cast<uint8_t>(v >> (8 * b));
    }
    // Keeps the data loads above from moving past the second read of seq.
    std::atomic_thread_fence(std::memory_order_acquire);
    if ((before & 1) == 0 && g.seq.load(std::memory_order_relaxed) == before) break;
  }
  return t;
}

// The same total that WriteTaken writes: fixed bytes, then growing bytes up to the snapshot
// length, then the ending.
uint64_t Taken::Size() const {
  if (file == nullptr) return 0;
  return file->bytes.size() + (file->growing ? length + endingLen : 0);
}

void WriteTaken(const Taken& t, void (*write)(void* ctx, const char* data, size_t n), void* ctx) {
  if (t.file == nullptr) return;
  if (!t.file->bytes.empty()) {
    write(ctx, reinterpret_cast<const char*>(t.file->bytes.data()), t.file->bytes.size());
  }
  if (!t.file->growing) return;
  const Growing& g = GrowingAccess::Of(*t.file->growing);
  uint64_t left = t.length;
  // Chunks fill in order, each of kChunk bytes: with length kChunk + 10 this writes the first
  // chunk whole and 10 bytes of the second.
  for (size_t c = 0; c < Growing::kChunks && left > 0; ++c) {
    const uint8_t* chunk = g.chunks[c].load(std::memory_order_acquire);
    if (chunk == nullptr) break;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, Growing::kChunk));
    write(ctx, reinterpret_cast<const char*>(chunk), n);
    left -= n;
  }
  if (t.endingLen > 0) write(ctx, reinterpret_cast<const char*>(t.ending), t.endingLen);
}

// Does all the string building away from the crash path: the head with a final newline, the fields
// pre-escaped as JSON, and the home folder.
const Prepared* Prepare(const CrashSetup& s, std::string home) {
  auto* p = new Prepared();
  p->folder = s.Folder;
  p->head = s.ReportHead;
  if (!p->head.empty() && p->head.back() != '\n') p->head.push_back('\n');
  // Each pair becomes "key":"value", with a trailing comma so WriteJson can put it straight after
  // "{". For example, key a and value b"c give "a":"b\"c",.
  for (const auto& [key, value] : s.ReportFields) {
    for (const std::string* part : {&key, &value}) {
      p->jsonFields.push_back('"');
      for (const char ch : *part) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
          p->jsonFields.push_back('\\');
          p->jsonFields.push_back(ch);
        } else if (c == '\n') {
          p->jsonFields += "\\n";
        } else if (c < 0x20) {
          p->jsonFields += fmt::format("\\u{:04x}", c);
        } else {
          p->jsonFields.push_back(ch);
        }
      }
      p->jsonFields += part == &key ? "\":" : "\",";
    }
  }
  while (home.size() > 1 && (home.back() == '/' || home.back() == '\\')) home.pop_back();
  if (home.size() > 1) p->home = std::move(home);
  p->faultWhileWriting = s.FaultWhileWriting;
  return p;
}

void KeepLogLines() {
  if (gKeeping.exchange(true)) return;
  base::SetLogObserver(KeepLine);
}

// Hands the buffered bytes to the callback; the writers call it at the end so nothing stays
// buffered.
void Out::Flush() {
  if (len_ > 0) write_(ctx_, buf_, len_);
  len_ = 0;
}

// A full buffer is written out before the next byte is added.
void Out::put(char c) {
  if (len_ == sizeof(buf_)) Flush();
  buf_[len_++] = c;
}

void Out::Raw(std::string_view s) {
  for (char c : s) put(c);
}

// Digits are collected least significant first and emitted in reverse; the do-while gives "0" for
// zero, and 24 bytes hold the 20 digits of any uint64_t.
void Out::Dec(uint64_t v) {
  char tmp[24];
  int n = 0;
  do {
    tmp[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0) put(tmp[--n]);
}

// Fixed width, most significant nibble first: v = 0xab with 4 digits gives "00ab".
void Out::Hex(uint64_t v, int digits) {
  for (int i = digits - 1; i >= 0; --i) put("0123456789abcdef"[(v >> (4 * i)) & 15]);
}

// The home folder is replaced wherever it occurs in the string, but only when a separator or the
// end follows: with home "/h/x", "/h/x/log" becomes "~/log" while "/h/xy" is left alone.
void Out::Text(std::string_view s, bool json) {
  const Prepared* setup = Setup();
  const std::string_view home = setup != nullptr ? std::string_view(setup->home) : "";
  size_t i = 0;
  while (i < s.size()) {
    if (!home.empty() && s.substr(i, home.size()) == home &&
        (i + home.size() == s.size() || s[i + home.size()] == '/' || s[i + home.size()] == '\\')) {
      put('~');
      i += home.size();
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i++]);
    if (!json) {
      put(static_cast<char>(c));
    } else if (c == '"' || c == '\\') {
      put('\\');
      put(static_cast<char>(c));
    } else if (c == '\n') {
      Raw("\\n");
    } else if (c == '\t') {
      Raw("\\t");
    } else if (c < 0x20) {
      Raw("\\u00");
      Hex(c, 2);
    } else {
      put(static_cast<char>(c));
    }
  }
}

// Needs n of at least a.size() + b.size() + 1 for the terminator; otherwise it writes nothing and
// returns false.
bool Join(char* out, size_t n, std::string_view a, std::string_view b) {
  if (a.size() + b.size() + 1 > n) return false;
  std::memcpy(out, a.data(), a.size());
  std::memcpy(out + a.size(), b.data(), b.size());
  out[a.size() + b.size()] = '\0';
  return true;
}

namespace {

struct Civil {
  int64_t year;
  unsigned month, day, hour, minute, second;
};

// The UTC date and time of a moment, by the days-to-civil-date arithmetic (no tables, no
// time zone: safe anywhere).
Civil ToCivil(int64_t t) {
  // Corrects truncation toward zero into floor division, so moments before 1970 get a non-negative
  // seconds-of-day.
  int64_t days = t / 86400;
  int64_t secs = t % 86400;
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  // Days are counted from 0000-03-01 in 400-year eras of 146097 days, so a leap day ends its year.
  // For t = 0: z = 719468, era 4, doe 135080, yoe 369, doy 306, mp 10, giving day 1, month 1, year
  // 1970.
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  Civil c{};
  c.day = doy - (153 * mp + 2) / 5 + 1;
  c.month = mp < 10 ? mp + 3 : mp - 9;
  // With the year starting in March, January and February belong to the following calendar year.
  c.year = static_cast<int64_t>(yoe) + era * 400 + (c.month <= 2 ? 1 : 0);
  c.hour = static_cast<unsigned>(secs / 3600);
  c.minute = static_cast<unsigned>(secs / 60 % 60);
  c.second = static_cast<unsigned>(secs % 60);
  return c;
}

// Fixed width with zero padding; higher digits are dropped, so 7 with n = 2 gives "07".
char* Digits(char* p, uint64_t v, int n) {
  for (int i = n - 1; i >= 0; --i) {
    p[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return p + n;
}

// "YYYY-MM-DD HH:MM:SS UTC" or, for JSON, "YYYY-MM-DDTHH:MM:SSZ".
void WriteTime(Out& out, int64_t t, bool iso) {
  const Civil c = ToCivil(t);
  char buf[32];
  // The year is clamped at 0 and written with 4 digits, so years past 9999 lose their leading
  // digits.
  char* p = Digits(buf, static_cast<uint64_t>(std::max<int64_t>(c.year, 0)), 4);
  *p++ = '-';
  p = Digits(p, c.month, 2);
  *p++ = '-';
  p = Digits(p, c.day, 2);
  *p++ = iso ? 'T' : ' ';
  p = Digits(p, c.hour, 2);
  *p++ = ':';
  p = Digits(p, c.minute, 2);
  *p++ = ':';
  p = Digits(p, c.second, 2);
  out.Raw(std::string_view(buf, static_cast<size_t>(p - buf)));
  out.Raw(iso ? "Z" : " UTC");
}

// Only the kind "exception" carries its code, as 8 hex digits.
void WriteWhat(Out& out, const Facts& f) {
  out.Raw(f.kind);
  out.Raw(" ");
  out.Raw(f.name);
  if (std::strcmp(f.kind, "exception") == 0) {
    out.Raw(" (0x");
    out.Hex(f.code, 8);
    out.Raw(")");
  }
  if (f.hasAddress) {
    out.Raw(" (address 0x");
    out.Hex(f.address, 16);
    out.Raw(")");
  }
}

// The kept log lines, oldest first, as (text, json) lines.
template <typename Each>
void ForEachLine(Each each) {
  const uint64_t n = gLineCount.load(std::memory_order_acquire);
  const uint64_t first = n > kCrashLogLines ? n - kCrashLogLines : 0;
  for (uint64_t i = first; i < n; ++i) {
    const size_t slot = i % kCrashLogLines;
    each(std::string_view(gLines[slot], std::min<size_t>(gLineLen[slot], kCrashLogLineBytes)));
  }
}

// The count of lines that ForEachLine visits.
uint64_t LineCount() {
  const uint64_t n = gLineCount.load(std::memory_order_acquire);
  return std::min<uint64_t>(n, kCrashLogLines);
}

}  // namespace

// Writes "halvenrook-crash-YYYYMMDD-HHMMSS" with a terminator, 32 characters plus one, and returns
// 32.
size_t FolderName(int64_t t, char* out) {
  const Civil c = ToCivil(t);
  constexpr std::string_view kPrefix = "halvenrook-crash-";
  std::memcpy(out, kPrefix.data(), kPrefix.size());
  char* p = out + kPrefix.size();
  p = Digits(p, static_cast<uint64_t>(std::max<int64_t>(c.year, 0)), 4);
  p = Digits(p, c.month, 2);
  p = Digits(p, c.day, 2);
  *p++ = '-';
  p = Digits(p, c.hour, 2);
  p = Digits(p, c.minute, 2);
  p = Digits(p, c.second, 2);
  *p = '\0';
  return static_cast<size_t>(p - out);
}

void WriteTextHead(Out& out) {
  const Prepared* setup = Setup();
  if (setup != nullptr) out.Text(setup->head, false);
  out.Flush();
}

// An empty folderShown leaves out the Folder line.
void WriteTextBody(Out& out, const Facts& f, std::string_view folderShown) {
  out.Raw("\nCrash: ");
  WriteWhat(out, f);
  out.Raw("\nTime: ");
  WriteTime(out, f.unixSeconds, false);
  out.Raw("\nThread: ");
  out.Dec(f.thread);
  if (f.note != nullptr) {
    out.Raw("\n");
    out.Text(*f.note, false);
  }
  if (!folderShown.empty()) {
    out.Raw("\nFolder: ");
    out.Text(folderShown, false);
  }
  out.Raw("\n\nBacktrace:\n");
  if (f.backtrace.empty()) {
    out.Raw("  none\n");
  } else {
    // Each backtrace line is indented two spaces; a trailing newline adds no empty line, because
    // the loop stops once start reaches the end.
    size_t start = 0;
    while (start < f.backtrace.size()) {
      size_t end = f.backtrace.find('\n', start);
      if (end == std::string_view::npos) end = f.backtrace.size();
      out.Raw("  ");
      out.Text(f.backtrace.substr(start, end - start), false);
      out.Raw("\n");
      start = end + 1;
    }
  }
  out.Raw("\nFiles:\n");
  bool any = false;
  // Only occupied slots are listed, in slot order.
  for (int i = 0; i < kMaxCrashFiles; ++i) {
    if (const Published* p = f.files[i].file) {
      out.Raw("  ");
      out.Raw(p->name);
      out.Raw(" (");
      out.Dec(f.files[i].Size());
      out.Raw(" bytes)\n");
      any = true;
    }
  }
  if (!any) out.Raw("  none\n");
  out.Raw("\nLast log lines (");
  out.Dec(LineCount());
  out.Raw("):\n");
  ForEachLine([&](std::string_view line) {
    out.Text(line, false);
    out.Raw("\n");
  });
  out.Flush();
}

// The JSON fields from Prepare end with a comma, so "crash" can follow them directly. kind and
// name are written unescaped.
void WriteJson(Out& out, const Facts& f) {
  const Prepared* setup = Setup();
  out.Raw("{");
  if (setup != nullptr) out.Raw(setup->jsonFields);
  out.Raw("\"crash\":\"");
  WriteWhat(out, f);
  out.Raw("\",\"kind\":\"");
  out.Raw(f.kind);
  out.Raw("\",\"name\":\"");
  out.Raw(f.name);
  out.Raw("\",\"code\":");
  out.Dec(f.code);
  if (f.hasAddress) {
    out.Raw(",\"address\":\"0x");
    out.Hex(f.address, 16);
    out.Raw("\"");
  }
  if (f.note != nullptr) {
    out.Raw(",\"note\":\"");
    out.Text(*f.note, true);
    out.Raw("\"");
  }
  out.Raw(",\"time\":\"");
  WriteTime(out, f.unixSeconds, true);
  out.Raw("\",\"thread\":");
  out.Dec(f.thread);
  out.Raw(",\"backtrace\":[");
  size_t start = 0;
  bool first = true;
  while (start < f.backtrace.size()) {
    size_t end = f.backtrace.find('\n', start);
    if (end == std::string_view::npos) end = f.backtrace.size();
    // `first` decides whether a comma goes before the next element.
    out.Raw(first ? "\"" : ",\"");
    out.Text(f.backtrace.substr(start, end - start), true);
    out.Raw("\"");
    first = false;
    start = end + 1;
  }
  out.Raw("],\"files\":[");
  first = true;
  for (int i = 0; i < kMaxCrashFiles; ++i) {
    if (const Published* p = f.files[i].file) {
      out.Raw(first ? "{\"name\":\"" : ",{\"name\":\"");
      out.Text(p->name, true);
      out.Raw("\",\"bytes\":");
      out.Dec(f.files[i].Size());
      out.Raw("}");
      first = false;
    }
  }
  out.Raw("],\"log\":[");
  first = true;
  ForEachLine([&](std::string_view line) {
    out.Raw(first ? "\"" : ",\"");
    out.Text(line, true);
    out.Raw("\"");
    first = false;
  });
  out.Raw("]}\n");
  out.Flush();
}

}  // namespace detail

namespace {

// Accepts only names of a single path component, and refuses the three reserved file names.
base::Status checkName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\:*?\"<>|") != std::string_view::npos || name == "report.txt" ||
      name == "report.json" || name == "minidump.dmp") {
    return base::Failf("crash file \"{}\": not a plain file name of its own", name);
  }
  return base::Ok();
}

// Puts `fresh` (null: nothing) under `name`.
base::Status publish(std::string_view name, std::unique_ptr<detail::Published> fresh) {
  using detail::gFiles;
  // The name is checked before taking the lock.
  HV_TRY(checkName(name));
  std::lock_guard<std::mutex> lock(detail::gFilesMu);
  // Reuses the slot already holding this name, or else takes the first free slot.
  int slot = -1;
  int empty = -1;
  for (int i = 0; i < kMaxCrashFiles; ++i) {
    const detail::Published* p = gFiles[i].load(std::memory_order_relaxed);
    if (p != nullptr && p->name == name) slot = i;
    if (p == nullptr && empty < 0) empty = i;
  }
  // Removing a name that was never published succeeds and does nothing.
  if (slot < 0 && !fresh) return base::Ok();
  if (slot < 0) slot = empty;
  if (slot < 0) {
    return base::Failf("crash file \"{}\": already {} files published", name, kMaxCrashFiles);
  }
  // Sequentially consistent, pairing with the store in BeginCrash, so either this writer sees the
  // flag or the crash path reads the new pointer.
  const detail::Published* old = gFiles[slot].exchange(fresh.release(), std::memory_order_seq_cst);
  // A crash that began before this swap may be reading the old buffer: then keep it.
  if (!detail::gCrashing.load(std::memory_order_seq_cst)) delete old;
  return base::Ok();
}

}  // namespace

// Empty bytes remove the file.
base::Status SetCrashFile(std::string_view name, std::vector<uint8_t> bytes) {
  if (bytes.empty()) return publish(name, nullptr);
  return publish(name, std::unique_ptr<detail::Published>(
                           new detail::Published{std::string(name), std::move(bytes), nullptr}));
}

// An empty line clears the note; the string is allocated before the lock is taken.
void SetCrashNote(std::string_view line) {
  const std::string* fresh = line.empty() ? nullptr : new std::string(line);
  std::lock_guard<std::mutex> lock(detail::gFilesMu);
  const std::string* old = detail::gNote.exchange(fresh, std::memory_order_seq_cst);
  if (!detail::gCrashing.load(std::memory_order_seq_cst)) delete old;
}

GrowingCrashFile::GrowingCrashFile() : g_(new detail::Growing()) {}
GrowingCrashFile::~GrowingCrashFile() { delete g_; }

// Counts only the appended bytes, not the current ending.
size_t GrowingCrashFile::Size() const noexcept { return g_->size; }

// Copies the bytes into chunks, then publishes the new length and an ending that replaces the
// previous one. It returns false and changes nothing when the ending is longer than kMaxEnding or
// the total would pass kMaxBytes; the subtraction form of the check cannot overflow.
bool GrowingCrashFile::Append(std::span<const uint8_t> bytes, std::span<const uint8_t> ending) {
  detail::Growing& g = *g_;
  if (ending.size() > kMaxEnding || bytes.size() > kMaxBytes - g.size) return false;
  size_t at = g.size;
  size_t done = 0;
  while (done < bytes.size()) {
    const size_t c = at / detail::Growing::kChunk;
    const size_t off = at % detail::Growing::kChunk;
    uint8_t* chunk = g.chunks[c].load(std::memory_order_relaxed);
    // Chunks are allocated as the data reaches them and never freed before the destructor.
    if (chunk == nullptr) {
      chunk = new uint8_t[detail::Growing::kChunk];
      g.chunks[c].store(chunk, std::memory_order_release);
    }
    const size_t n = std::min(bytes.size() - done, detail::Growing::kChunk - off);
    std::memcpy(chunk + off, bytes.data() + done, n);
    done += n;
    at += n;
  }
  // Only the writer uses size; the crash path reads the length published below.
  g.size = at;
  uint64_t words[detail::Growing::kEndingWords] = {};
  // Little-endian packing into words, undone by Take.
  for (size_t i = 0; i < ending.size(); ++i) words[i / 8] |= uint64_t{ending[i]} << (8 * (i % 8));
  // Odd from here until the second increment, so a concurrent Take retries.
  g.seq.fetch_add(1, std::memory_order_acq_rel);
  g.length.store(at, std::memory_order_relaxed);
  for (size_t w = 0; w < detail::Growing::kEndingWords; ++w) {
    g.ending[w].store(words[w], std::memory_order_relaxed);
  }
  g.endingLen.store(static_cast<uint32_t>(ending.size()), std::memory_order_relaxed);
  g.seq.fetch_add(1, std::memory_order_release);
  return true;
}

// The returned pointer is owned by the published entry and lasts only until that name is replaced
// or removed; if publishing fails it is destroyed with the entry.
base::Result<GrowingCrashFile*> PublishGrowingCrashFile(std::string_view name) {
  std::unique_ptr<GrowingCrashFile> g(new GrowingCrashFile());
  GrowingCrashFile* handle = g.get();
  HV_TRY(publish(name, std::unique_ptr<detail::Published>(
                           new detail::Published{std::string(name), {}, std::move(g)})));
  return handle;
}

// Assembles the bytes under the lock through the same Take and WriteTaken the crash report uses; a
// name that is not published gives an empty vector.
std::vector<uint8_t> PublishedCrashFile(std::string_view name) {
  std::lock_guard<std::mutex> lock(detail::gFilesMu);
  for (auto& slot : detail::gFiles) {
    const detail::Published* p = slot.load(std::memory_order_relaxed);
    if (p == nullptr || p->name != name) continue;
    std::vector<uint8_t> out;
    detail::WriteTaken(
        detail::Take(p),
        [](void* ctx, const char* data, size_t n) {
          auto* v = static_cast<std::vector<uint8_t>*>(ctx);
          v->insert(v->end(), data, data + n);
        },
        &out);
    return out;
  }
  return {};
}

std::string DefaultCrashFolder() {
  return base::ProgramPath(base::ProgramFolder::kState, "crashes");
}

}  // namespace halvenrook::platform::crash
