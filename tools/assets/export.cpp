// export: plans one job per output file (one per hero layer, whose frames share an archive),
// then runs the jobs on a pool of workers while the main thread draws the progress line.
#include "tools/assets/export.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "assets/apacked/apacked.h"
#include "assets/tga/tga.h"
#include "base/file.h"
#include "base/flags.h"
#include "platform/codecs/png.h"
#include "tools/assets/common.h"
#include "tools/assets/gamefiles.h"
#include "tools/assets/sidecar.h"

namespace halvenrook::tools::assets {

namespace {

namespace as = halvenrook::assets;
using Clock = std::chrono::steady_clock;

constexpr Command kExport{
    "export",
    "usage: halvenrook-assets export [-gamedata DIR] -o OUTDIR [-j N] [KIND...]\n"
    "\n"
    "Writes the game's pictures as PNG files (straight alpha) and its music as the Ogg files\n"
    "stored in the sound archive, below OUTDIR, using every core. KIND is one or more of:\n"
    "  floors      floor tiles:       floors/list2-NNNN.png\n"
    "  objects     object sprites:    objects/list0-NNNN.png\n"
    "  heroes      hero frames:       heroes/CLASS/LAYER/GROUP/NNN.png\n"
    "  animations  object animations, one strip of frames each: animations/NNNN.png\n"
    "  backdrops   menu backdrops:    backdrops/NAME.png\n"
    "  music       music files:       music/NAME.ogg\n"
    "Without KIND everything is exported. On a terminal a progress line shows how far it got.\n"
    "Each kind but the animations gets a sidecar.json beside its files: the game file and\n"
    "entry each file came from, the entry's stored fields and the SHA-256 of the file as\n"
    "written, which pack uses to find the edited files and put them back.\n"};

// One unit of work: the files it accounts for and what makes them.
struct job {
  // How much this job adds to the progress total: 1 for a single file, or the frame count for a
  // hero layer.
  int64_t files = 0;
  std::function<void()> run;
};

// Shared by every worker. The counters are atomics, and the error list and the sidecar notes are
// guarded by mu_.
class exporter {
 public:
  explicit exporter(std::string out) : out_(std::move(out)) {}

  // Each writer gives the hex SHA-256 of the bytes it wrote, or "" when it wrote nothing.
  std::string Write(const std::string& rel, std::span<const uint8_t> data) {
    const std::string path = base::JoinPath({out_, rel});
    const size_t slash = path.rfind('/');
    base::Status st = base::Ok();
    // The parent directories are made first. A failure at any step is recorded against rel, and
    // the writer then returns "", which leaves no hash in the sidecar.
    if (slash != std::string::npos) st = base::MkdirAll(path.substr(0, slash));
    if (st) st = base::WriteFile(path, data);
    if (!st) {
      Fail(rel, st.error());
      return "";
    }
    ++written_;
    ++done_;
    return Sha256Hex(data);
  }
  // Writes a picture that `fill` gives row by row (opaque pixels), as its rows are
  // converted: neither the picture nor the PNG file is held whole.
  std::string WritePNGRows(const std::string& rel, int width, int height,
                           const platform::RowFiller& fill) {
    // A zero-sized picture is counted as empty and as done, but not as written or failed; no file
    // is made for it.
    if (width <= 0 || height <= 0) {
      ++empty_;
      ++done_;
      return "";
    }
    const std::string path = base::JoinPath({out_, rel});
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
      if (auto st = base::MkdirAll(path.substr(0, slash)); !st) {
        Fail(rel, st.error());
        return "";
      }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
      Fail(rel, base::Error::New(fmt::format("open {}: {}", path, base::ErrnoText(errno))));
      return "";
    }
    base::Sha256 hash;
    auto st = platform::WritePNGRows(
        width, height, true, fill, [&](std::span<const uint8_t> bytes) -> base::Status {
          hash.Update(bytes);
          if (std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size()) {
            return base::Ok();
          }
          return base::Failf("write {}: {}", path, base::ErrnoText(errno));
        });
    // A close error is reported only when the streaming itself succeeded, so the first error is
    // the one kept.
    if (std::fclose(f) != 0 && st) st = base::Failf("close {}: {}", path, base::ErrnoText(errno));
    if (!st) {
      // A failed write deletes the partial file, so no truncated PNG is left in the output.
      std::remove(path.c_str());
      Fail(rel, st.error());
      return "";
    }
    ++written_;
    ++done_;
    // The hash is taken over the same bytes that were streamed to the file, so it matches the file
    // as written.
    return DigestHex(hash.Sum());
  }
  std::string WritePNG(const std::string& rel, const platform::Bitmap& bm) {
    if (bm.width <= 0 || bm.height <= 0) {
      ++empty_;
      ++done_;
      return "";
    }
    auto png = platform::EncodePNG(bm.width, bm.height, bm.rgba);
    if (!png) {
      Fail(rel, png.error());
      return "";
    }
    return Write(rel, *png);
  }
  // Keeps what the sidecar of `kind` says about one exported entry.
  void Note(std::string_view kind, SidecarEntry e) {
    std::lock_guard lock(mu_);
    notes_[std::string(kind)].push_back(std::move(e));
  }
  // Writes the sidecar of every kind that noted an entry.
  void WriteSidecars() {
    for (auto& [kind, entries] : notes_) {
      // Notes arrive in whatever order the workers finish, so they are sorted by path to make each
      // sidecar's contents independent of timing.
      std::sort(entries.begin(), entries.end(),
                [](const SidecarEntry& a, const SidecarEntry& b) { return a.path < b.path; });
      const std::string text = EncodeSidecar({kind, entries});
      const std::string rel = fmt::format("{}/{}", kind, kSidecarName);
      const std::string dir = base::JoinPath({out_, kind});
      base::Status st = base::MkdirAll(dir);
      if (st) {
        // Each sidecar is written to OUTDIR/KIND/ through ReplaceFileAtomically.
        st = base::ReplaceFileAtomically(
            base::JoinPath({dir, std::string(kSidecarName)}),
            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
      }
      if (!st) Fail(rel, st.error());
    }
  }
  // done_ advances by files so that progress stays in step with the planned total. When a hero
  // layer fails inside its job, all of its frames count at once.
  void Fail(const std::string& rel, const base::Error& e, int64_t files = 1) {
    {
      std::lock_guard lock(mu_);
      errors_.push_back(fmt::format("{}: {}", rel, e.Message()));
    }
    failed_ += std::max<int64_t>(files, 1);  // a kind that cannot be opened counts once
    done_ += files;
  }

  int64_t Done() const { return done_; }
  ExportSummary Summary() const { return {written_, empty_, failed_}; }
  // The errors are sorted so the printed order does not depend on which worker failed first.
  std::vector<std::string> Errors() {
    std::lock_guard lock(mu_);
    std::sort(errors_.begin(), errors_.end());
    return errors_;
  }

 private:
  std::string out_;
  std::atomic<int64_t> done_{0}, written_{0}, empty_{0}, failed_{0};
  std::mutex mu_;
  std::vector<std::string> errors_;
  std::map<std::string, std::vector<SidecarEntry>> notes_;
};

std::string imageName(std::string_view folder, int list, int64_t i) {
  return fmt::format("{}/list{}-{:04d}.png", folder, list, i);
}

void planImageList(std::vector<job>& jobs, exporter& ex, const std::string& dir, int list,
                   std::string_view folder) {
  // If the list does not open, no jobs are planned for it, and the failure counts once under the
  // folder's name.
  auto opened = OpenImageList(dir, list);
  if (!opened) {
    ex.Fail(std::string(folder), opened.error(), 0);
    return;
  }
  // Shared by every job of this list, so the reader lives until the last of those jobs finishes.
  std::shared_ptr<ImageList> l = std::move(*opened);
  for (int64_t i = 0; i < l->reader->Count(); ++i) {
    // ex is captured by reference; Export joins every worker before ex goes out of scope.
    jobs.push_back({1, [&ex, l, list, i, folder] {
                      const std::string rel = imageName(folder, list, i);
                      auto entry = l->reader->Entry(i);
                      if (!entry) return ex.Fail(rel, entry.error());
                      auto bm = DecodeImage(*l->reader, list, i);
                      if (!bm) return ex.Fail(rel, bm.error());
                      // The sidecar records the index file, the entry number as text, and the
                      // hash; the hash is "" when nothing was written.
                      ex.Note(folder, {rel, ImageListIndexPath(list), fmt::format("{}", i),
                                       ex.WritePNG(rel, *bm), ImageFields(*entry)});
                    }});
  }
}

void planHeroes(std::vector<job>& jobs, exporter& ex, const std::string& dir) {
  for (std::string_view cls : kHeroClasses) {
    auto key = ReadHeroKey(dir, cls);
    if (!key) {
      ex.Fail(fmt::format("heroes/{}", cls), key.error(), 0);
      continue;
    }
    for (std::string_view letter : kHeroLayers) {
      const std::string folder = fmt::format("heroes/{}/{}", cls, letter);
      // The layer is opened here only to count its frames. The job opens it again with the last
      // argument true and relies on this planned count.
      auto planned = OpenHeroLayer(dir, cls, letter, *key, false);
      if (!planned) {
        ex.Fail(folder, planned.error(), 0);
        continue;
      }
      const auto frames = static_cast<int64_t>(planned->records.size());
      // Layers without frames get no job, so they add nothing to the progress total.
      if (frames == 0) continue;
      // The key is copied into a shared_ptr because key is a local that dies at the end of each
      // loop pass, while the job runs later.
      auto classKey = std::make_shared<as::heroes::Key>(*key);
      jobs.push_back({frames, [&ex, &dir, cls, letter, classKey, folder, frames] {
                        auto layer = OpenHeroLayer(dir, cls, letter, *classKey, true);
                        if (!layer) return ex.Fail(folder, layer.error(), frames);
                        for (int64_t f = 0; f < frames; ++f) {
                          const as::heroes::Group* g = layer->GroupOf(f);
                          // Frames are numbered within their group. For example, frame 37 of a
                          // group starting at 32 becomes 005.png in that group's folder. Frames
                          // outside every group go under "_".
                          const std::string rel = g ? fmt::format("{}/{}/{:03d}.png", folder,
                                                                  SafeName(g->Name), f - g->Start)
                                                    : fmt::format("{}/_/{:03d}.png", folder, f);
                          // If the second opening yields fewer records than were planned, each
                          // frame past the end fails on its own. The count therefore still adds up
                          // to frames.
                          if (f >= static_cast<int64_t>(layer->records.size())) {
                            ex.Fail(rel, base::Error::New("frame index changed while reading"));
                            continue;
                          }
                          auto img = layer->bic->Frame(layer->records[f], f);
                          if (!img) {
                            ex.Fail(rel, img.error());
                            continue;
                          }
                          const std::string hash =
                              ex.WritePNG(rel, {img->Width, img->Height, std::move(img->Pix)});
                          ex.Note("heroes", {rel, HeroPath(cls, fmt::format("{}.bic", letter)),
                                             fmt::format("{}", f), hash,
                                             HeroFrameFields(g ? g->Name : "", layer->records[f])});
                        }
                      }});
    }
  }
}

// The frames of one animation side by side, each in a cell as large as the box that holds
// every frame at its drawing offset, so the strip shows the frames as they line up in play.
base::Result<platform::Bitmap> animationStrip(const as::apacked::File& table,
                                              const as::cpacked::Reader& objects, int64_t anim) {
  // A decoded frame together with its drawing offset.
  struct placed {
    platform::Bitmap bm;
    int64_t x, y;
  };
  std::vector<placed> frames;
  int64_t left = 0, top = 0, right = 0, bottom = 0;
  // FrameCount is taken from the table; a frame the table cannot give fails the whole strip.
  const uint32_t count = table.Records[static_cast<size_t>(anim)].FrameCount;
  for (uint32_t f = 0; f < count; ++f) {
    const auto fr = table.Frame(anim, f);
    if (!fr) return base::Failf("frame {} is missing", f);
    if (fr->ImageBank != kObjectList) {
      return base::Failf("frame {}: image bank {} is not the object sprites", f, fr->ImageBank);
    }
    auto bm = DecodeImage(objects, kObjectList, fr->ImageIndex);
    if (!bm) return base::Failf("frame {}: image {}: {}", f, fr->ImageIndex, bm.error());
    const int64_t x = fr->OffsetX, y = fr->OffsetY;
    // The box is seeded from the first frame, so the origin is inside it only if some frame
    // reaches it.
    if (frames.empty()) left = x, top = y, right = x, bottom = y;
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + bm->width);
    bottom = std::max(bottom, y + bm->height);
    frames.push_back({std::move(*bm), x, y});
  }
  // Example: frame A at (-10,-20) measuring 30x40 and frame B at (0,-5) measuring 20x20 give left
  // -10, top -20, right 20 and bottom 20. Each cell is then 30x40, and the strip is 60x40.
  const int64_t cellW = right - left, cellH = bottom - top;
  platform::Bitmap strip;
  // No frames, or only empty ones, give an empty bitmap, which WritePNG counts as an empty
  // picture.
  if (cellW <= 0 || cellH <= 0) return strip;
  // The total pixel count is checked in 64 bits before it is narrowed to int. The limit is 1 <<
  // 26, which is 67,108,864 pixels.
  if (cellW * static_cast<int64_t>(frames.size()) * cellH > (int64_t{1} << 26)) {
    return base::Failf("a strip of {} frames of {}x{} is too large", frames.size(), cellW, cellH);
  }
  strip.width = static_cast<int>(cellW * static_cast<int64_t>(frames.size()));
  strip.height = static_cast<int>(cellH);
  // The strip starts as all zeros, so any pixel no frame covers stays transparent.
  strip.rgba.assign(static_cast<size_t>(strip.width) * strip.height * 4, 0);
  for (size_t k = 0; k < frames.size(); ++k) {
    const placed& p = frames[k];
    // Each frame's cell starts at k * cellW, and the frame sits inside the cell at its offset from
    // the box corner.
    const int64_t ox = static_cast<int64_t>(k) * cellW + (p.x - left), oy = p.y - top;
    for (int y = 0; y < p.bm.height; ++y) {
      const uint8_t* src = &p.bm.rgba[static_cast<size_t>(y) * p.bm.width * 4];
      uint8_t* dst = &strip.rgba[(static_cast<size_t>(oy + y) * strip.width + ox) * 4];
      std::copy(src, src + static_cast<size_t>(p.bm.width) * 4, dst);
    }
  }
  return strip;
}

void planAnimations(std::vector<job>& jobs, exporter& ex, const std::string& dir) {
  auto index = base::ReadFile(GamePath(dir, game::gamedata::kAnimationIndexPath));
  // The frames file is read only if the index was read; otherwise the index error is carried
  // forward, so one check covers both files.
  auto frames = index ? base::ReadFile(GamePath(dir, game::gamedata::kAnimationFramesPath))
                      : base::Result<std::vector<uint8_t>>(std::unexpected(index.error()));
  if (!frames) return ex.Fail("animations", frames.error(), 0);
  auto decoded = as::apacked::Decode(*index, *frames);
  if (!decoded) return ex.Fail("animations", decoded.error(), 0);
  auto opened = OpenImageList(dir, kObjectList);
  if (!opened) return ex.Fail("animations", opened.error(), 0);
  auto table = std::make_shared<as::apacked::File>(std::move(*decoded));
  std::shared_ptr<ImageList> objects = std::move(*opened);
  for (size_t a = 0; a < table->Records.size(); ++a) {
    // No Note is made here, so animations never get a sidecar, unlike the other kinds.
    jobs.push_back({1, [&ex, table, objects, a] {
                      const std::string rel = fmt::format("animations/{:04d}.png", a);
                      auto strip =
                          animationStrip(*table, *objects->reader, static_cast<int64_t>(a));
                      if (!strip) return ex.Fail(rel, strip.error());
                      ex.WritePNG(rel, *strip);
                    }});
  }
}

void planBackdrops(std::vector<job>& jobs, exporter& ex, const std::string& dir) {
  for (std::string_view name : kBackdrops) {
    // dir is captured by reference; it refers to options.gameDir, which lives until Export has
    // joined its workers.
    jobs.push_back({1, [&ex, &dir, name] {
                      const std::string rel = fmt::format("backdrops/{}.png", name);
                      auto f = base::File::Open(GamePath(dir, BackdropPath(name)));
                      if (!f) return ex.Fail(rel, f.error());
                      auto size = f->Size();
                      if (!size) return ex.Fail(rel, size.error());
                      auto layout = as::tga::ReadLayout(*f, *size);
                      if (!layout) return ex.Fail(rel, layout.error());
                      // A backdrop can be hundreds of megabytes: a row at a time.
                      std::vector<uint8_t> stored;
                      const std::string hash = ex.WritePNGRows(
                          rel, layout->Width, layout->Height, [&](int y, std::span<uint8_t> rgba) {
                            return as::tga::ReadRow(*f, *layout, y, rgba, stored);
                          });
                      // A backdrop is a whole file, so its entry field is left empty.
                      ex.Note("backdrops", {rel, BackdropPath(name), "", hash,
                                            BackdropFields(layout->Width, layout->Height)});
                    }});
  }
}

void planMusic(std::vector<job>& jobs, exporter& ex, const std::string& dir) {
  auto opened = OpenSoundArchive(GamePath(dir, game::gamedata::kSoundArchivePath));
  if (!opened) return ex.Fail("music", opened.error(), 0);
  std::shared_ptr<SoundArchive> archive = std::move(*opened);
  // Both the folder prefix and each entry name are normalized before they are compared, so names
  // are matched in their normalized form.
  const std::string folder = as::soundcmp::detail::normalize(kMusicFolder);
  std::set<std::string> seen;
  for (const as::soundcmp::Entry& e : archive->archive->Entries()) {
    const std::string key = as::soundcmp::detail::normalize(e.Name);
    // Entries outside the music folder are skipped, and so is any later entry whose normalized
    // name repeats an earlier one.
    if (!key.starts_with(folder) || !seen.insert(key).second) continue;
    const std::string rel = "music/" + SafeName(BaseName(e.Name));
    jobs.push_back({1, [&ex, archive, e, rel] {
                      auto data = archive->archive->Read(e.Name);
                      if (!data) return ex.Fail(rel, data.error());
                      ex.Note("music", {rel, std::string(game::gamedata::kSoundArchivePath), e.Name,
                                        ex.Write(rel, *data), MusicFields(e)});
                    }});
  }
}

std::string duration(double seconds) {
  // Rounds to the nearest second. For example, 125.4 gives "2 min 05 s".
  const auto s = static_cast<int64_t>(seconds + 0.5);
  if (s < 60) return fmt::format("{} s", s);
  return fmt::format("{} min {:02d} s", s / 60, s % 60);
}

}  // namespace

base::Result<ExportSummary> Export(const ExportOptions& options, const Io& io) {
  // The output directory is made before any planning, so a directory that cannot be made fails the
  // export before any work starts.
  HV_TRY(base::MkdirAll(options.outDir));
  exporter ex(options.outDir);
  const std::string& dir = options.gameDir;
  // No kinds given means every kind is wanted.
  const auto wanted = [&](std::string_view kind) {
    return options.kinds.empty() ||
           std::find(options.kinds.begin(), options.kinds.end(), kind) != options.kinds.end();
  };

  std::vector<job> jobs;
  if (wanted("floors")) planImageList(jobs, ex, dir, kFloorList, "floors");
  if (wanted("objects")) planImageList(jobs, ex, dir, kObjectList, "objects");
  if (wanted("heroes")) planHeroes(jobs, ex, dir);
  if (wanted("animations")) planAnimations(jobs, ex, dir);
  if (wanted("backdrops")) planBackdrops(jobs, ex, dir);
  if (wanted("music")) planMusic(jobs, ex, dir);
  int64_t total = 0;
  for (const job& j : jobs) total += j.files;

  // Big jobs first, so that no worker is left with one at the end.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const job& a, const job& b) { return a.files > b.files; });
  // hardware_concurrency may return 0, so the std::max guarantees at least one thread.
  const int threads =
      std::max(1, options.threads > 0 ? options.threads
                                      : static_cast<int>(std::thread::hardware_concurrency()));
  std::atomic<size_t> next{0};
  std::atomic<int> running{0};
  std::vector<std::thread> workers;
  const auto start = Clock::now();
  // No more threads are started than there are jobs. With no jobs, no worker starts, and the
  // progress loop below never runs.
  for (int t = 0; t < std::min<int64_t>(threads, static_cast<int64_t>(jobs.size())); ++t) {
    ++running;
    workers.emplace_back([&] {
      // next++ is atomic, so each job index goes to exactly one worker. A worker exits when the
      // index passes the end.
      for (size_t k; (k = next++) < jobs.size();) jobs[k].run();
      --running;
    });
  }
  if (io.terminal) {
    std::string line;
    auto draw = [&] {
      const int64_t done = ex.Done();
      const double secs = std::chrono::duration<double>(Clock::now() - start).count();
      const double rate = secs > 0 ? static_cast<double>(done) / secs : 0;
      const std::string left =
          rate > 0 ? duration(static_cast<double>(total - done) / rate) : std::string("?");
      // "\r" returns to the start of the line, and "\x1b[K" clears what is left of the previous,
      // longer line, so the line is redrawn in place.
      line = fmt::format("\rexport: {}/{} files, {:.0f}/s, {} left", done, total, rate, left);
      io.err(line + "\x1b[K");
    };
    // The line is redrawn every 200 ms until the last worker has decremented running. The final
    // draw after the loop shows the finished counts.
    while (running > 0) {
      draw();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    draw();
    io.err("\n");
  }
  // On a terminal the workers have already finished their jobs by this point; otherwise this join
  // is where the main thread waits.
  for (std::thread& w : workers) w.join();
  // This runs only after every worker has joined, the first point at which the notes are complete
  // and no longer change.
  ex.WriteSidecars();
  for (const std::string& e : ex.Errors()) io.err(fmt::format("halvenrook-assets export: {}\n", e));
  return ex.Summary();
}

int RunExport(const std::vector<std::string>& args, const Io& io) {
  base::FlagSet fs("export", base::FlagSet::Mode::kContinueOnError);
  std::string gamedata, out;
  int64_t threads = 0;
  fs.String(&gamedata, "gamedata", "", "the game directory (default: the one the engine finds)");
  fs.String(&out, "o", "", "the output directory (required; made when missing)");
  fs.Int(&threads, "j", 0, "worker threads (default: one per core)");
  const Parsed p = ParseArgs(fs, kExport, args, io);
  if (!p.ok) return p.status;
  if (out.empty()) return UsageError(fs, kExport, "no output directory (-o)", io);
  // 0 means one thread per core. Any value from 1 to 1024 is used as given.
  if (threads < 0 || threads > 1024) {
    return UsageError(fs, kExport, fmt::format("-j {} is not a number of threads", threads), io);
  }
  ExportOptions options;
  options.outDir = out;
  options.threads = static_cast<int>(threads);
  for (const std::string& k : p.positional) {
    // Kinds are validated before the game directory is looked up, so a mistyped kind is reported
    // as a usage error right away.
    if (std::find(std::begin(kExportKinds), std::end(kExportKinds), k) == std::end(kExportKinds)) {
      return UsageError(fs, kExport, fmt::format("unknown kind {}", k), io);
    }
    options.kinds.push_back(k);
  }
  auto dir = GameDir(gamedata);
  if (!dir) return Complain(io, "export", dir.error().Message(), kExitFailure);
  options.gameDir = *dir;
  // An output path inside the game directory is treated as a usage error, status 2, unlike a game
  // directory that cannot be found.
  if (auto st = OutsideGameDir(out, *dir); !st) {
    return Complain(io, "export", st.error().Message(), kExitUsage);
  }

  const auto start = Clock::now();
  auto summary = Export(options, io);
  if (!summary) return Complain(io, "export", summary.error().Message(), kExitFailure);
  const double secs = std::chrono::duration<double>(Clock::now() - start).count();
  std::string line =
      fmt::format("export: {} files written to {} in {:.1f} s", summary->written, out, secs);
  if (summary->empty > 0) line += fmt::format(", {} empty pictures skipped", summary->empty);
  if (summary->failed > 0) line += fmt::format(", {} failed", summary->failed);
  io.out(line + "\n");
  // Any failed file gives status 1. Skipped empty pictures do not.
  return summary->failed > 0 ? kExitFailure : kExitOK;
}

}  // namespace halvenrook::tools::assets
