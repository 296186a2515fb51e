/*
 * Loads the music table, opens the sound archive, and plays tracks as voices. Each voice owns an
 * audio player and fades from a start volume to a target over kFadeTime. PlayMusic reuses or
 * creates a voice, and selectVoice sends every other voice towards zero. Update advances all fades
 * and removes voices that are silent, aimed at silence and not current. The voice list, cur and
 * master_ are guarded by mu. The audio output is taken lazily from the ContextSource under
 * contextMu_. Close stops the voices before releasing the archive and then the file it reads from.
 */
#include "game/audio/music.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_set>
#include <utility>

#include "assets/soundcmp/recover.h"
#include "base/format.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "game/gamedata/files.h"

namespace halvenrook::game::audio {

using assets::musicdat::Track;
using base::Failf;

struct MusicManager::musicVoice {
  std::string label;
  bool loop = false;
  std::unique_ptr<platform::AudioPlayer> player;
  double volume = 0;
  double start = 0;
  double target = 0;
  std::chrono::nanoseconds elapsed{0};

  // A new fade starts from the volume heard now, not from the old start, so turning a fade around
  // mid-way causes no jump.
  void fadeTo(double v) {
    if (v == target) return;  // a fade already running towards v goes on undisturbed
    start = volume;
    target = v;
    elapsed = std::chrono::nanoseconds(0);
  }

  void advance(std::chrono::nanoseconds d, double master) {
    elapsed = std::min(elapsed + d, kFadeTime);
    const double t = std::chrono::duration<double>(elapsed) / kFadeTime;
    // This is a smoothstep curve that starts and ends gently. Example: fading 0 to 0.8 a quarter
    // of the way in gives t = 0.25, so 0.0625 × 2.5 = 0.15625, and the volume is 0.125.
    volume = start + (target - start) * t * t * (3 - 2 * t);
    // Snapping to the target means a finished fade to zero compares exactly equal to 0, which
    // Update relies on to drop the voice.
    if (elapsed >= kFadeTime) volume = target;
    // The master volume is applied only to what the player hears; volume and target stay unscaled.
    player->SetVolume(volume * master);
  }
};

namespace {

// The archive folder that music.dat's file names are relative to.
constexpr std::string_view kMusicFolder = "wav\\music\\";

base::Status checkVolume(double v) {
  // The check is written negated so that NaN, which fails both comparisons, is rejected too.
  if (!(v >= 0 && v <= 1)) return Failf("audio: invalid music volume {}", base::FormatFloat(v));
  return base::Ok();
}

// The archive paths of every track and then every ambient, such as "wav\music\" followed by the
// table's file name.
std::vector<std::string> musicNames(const assets::musicdat::File& f) {
  std::vector<std::string> names;
  for (const auto* list : {&f.Tracks, &f.Ambients}) {
    for (const Track& t : *list) names.push_back(std::string(kMusicFolder) + t.Filename);
  }
  return names;
}

int64_t distinctNames(const std::vector<std::string>& names) {
  std::unordered_set<std::string> keys;
  // Names that normalize to the same key count once, so the wanted total can actually be reached
  // when all of them are present.
  for (const std::string& n : names) keys.insert(assets::soundcmp::detail::normalize(n));
  return static_cast<int64_t>(keys.size());
}

// The archive's index under the built-in name table, or, when that misses music files and a
// table recovered from the index finds more of them, under the recovered one.
base::Result<assets::soundcmp::Archive> openArchive(base::File& file, int64_t size,
                                                    const std::vector<std::string>& names) {
  namespace sc = assets::soundcmp;
  auto arc = sc::Archive::Open(file, size);
  if (!arc) return arc;
  std::vector<std::string> stored;
  stored.reserve(arc->Entries().size());
  // Every entry's name goes through ScrambleName with the built-in key. The counting and recovery
  // below compare the music names against this list.
  for (const sc::Entry& e : arc->Entries())
    stored.push_back(sc::ScrambleName(e.Name, sc::kNameKey));
  const int64_t builtIn = sc::CountIndexed(stored, names, sc::kNameKey);
  const int64_t wanted = distinctNames(names);
  // When every distinct music name is found, the built-in table is kept and no recovery is tried.
  if (builtIn >= wanted) return arc;
  const sc::KeyRecovery rec = sc::RecoverNameKey(stored, names, sc::kNameKey);
  const int64_t found = sc::CountIndexed(stored, names, rec.Key);
  // A recovered table is adopted only if it finds strictly more music files. A failed reopen falls
  // back to the first archive as well.
  if (found <= builtIn) return arc;
  auto recovered = sc::Archive::Open(file, size, rec.Key);
  if (!recovered) return arc;
  base::Logf(
      "sound.cmp: names scrambled with another table; using one recovered from {} index names "
      "({} of {} music files found, {} with the built-in table)",
      rec.Names, found, wanted, builtIn);
  return recovered;
}

}  // namespace

const base::Error& ErrUnknownTrack() {
  static const base::Error e = base::Error::New("audio: unknown music track");
  return e;
}

base::Result<std::unique_ptr<MusicManager>> newMusicManager(const std::string& gameDir,
                                                            ContextSource context) {
  assets::musicdat::File table;
  {
    // The inner block closes music.dat before sound.cmp is opened. Any failure returns at once
    // with its step named.
    base::File f = HV_TRYF(base::OpenGameFile(gameDir, gamedata::kMusicTablePath), "open music.dat");
    table = HV_TRYF(assets::musicdat::Decode(f), "decode music.dat");
  }  // the table's file is closed here

  auto arcFile = std::make_unique<base::File>(
      HV_TRYF(base::OpenGameFile(gameDir, gamedata::kSoundArchivePath), "open sound.cmp"));
  const int64_t size = HV_TRYF(arcFile->Size(), "read sound.cmp index");
  auto arc = openArchive(*arcFile, size, musicNames(table));
  if (!arc) return Failf("read sound.cmp index: {}", arc.error());

  // The constructor is private, so make_unique cannot be used here; this friend function calls
  // new.
  std::unique_ptr<MusicManager> m(new MusicManager());
  m->tracks = std::move(table.Tracks);
  m->ambients = std::move(table.Ambients);
  m->zones = std::move(table.Zones);
  m->byLabel.reserve(m->tracks.size() + m->ambients.size());
  // Ambients first, so that a track hides an ambient of the same label.
  for (const Track& t : m->ambients) m->byLabel.insert_or_assign(t.Label, t);
  // insert_or_assign lets later entries win: a track beats an ambient of the same label, and
  // within one list the last duplicate wins.
  for (const Track& t : m->tracks) m->byLabel.insert_or_assign(t.Label, t);
  m->arcFile = std::move(arcFile);
  m->arc.emplace(std::move(*arc));
  m->contextSource_ = std::move(context);
  return m;
}

base::Result<std::unique_ptr<MusicManager>> newMusicManager(const std::string& gameDir,
                                                            platform::AudioContext* context) {
  // The pointer is wrapped in a source that always returns it.
  return newMusicManager(gameDir,
                         [context]() -> base::Result<platform::AudioContext*> { return context; });
}

// The destructor discards Close's status, since it has no way to report it.
MusicManager::~MusicManager() { (void)Close(); }

base::Result<platform::AudioContext*> MusicManager::Context() {
  std::lock_guard lock(contextMu_);
  // A failed source is not cached, so the next call tries it again.
  if (context_ == nullptr) {
    if (!contextSource_) return base::Fail(base::Error::New("audio: no audio output"));
    auto c = contextSource_();
    if (!c) return base::Fail(c.error());
    context_ = *c;
  }
  return context_;
}

base::Result<std::unique_ptr<platform::AudioPlayer>> MusicManager::newPlayer(const Track& t,
                                                                             bool loop) {
  // The archive is empty after Close, so any later play request fails here.
  if (!arc) {
    return Failf("sound.cmp lookup {}: {}", base::Quote(t.Filename),
                 base::Error::New("sound archive closed"));
  }
  auto data = arc->Read(std::string(kMusicFolder) + t.Filename);
  if (!data) return Failf("sound.cmp lookup {}: {}", base::Quote(t.Filename), data.error());
  auto stream = platform::NewVorbisStream(std::move(*data));
  if (!stream) return Failf("vorbis decode {}: {}", base::Quote(t.Filename), stream.error());
  std::unique_ptr<platform::SampleStream> src = std::move(*stream);
  if (loop) {
    const int64_t length = src->Length();
    // The loop repeats the decoded stream over its full length.
    src = platform::NewInfiniteLoop(std::move(src), length);
  }
  // The audio output is opened only once a track has been read and decoded, so a bad track never
  // opens the output.
  auto* ctx = HV_TRYF(Context(), "audio player");
  return HV_TRYF(ctx->NewPlayer(std::move(src)), "audio player");
}

void MusicManager::selectVoice(musicVoice* v, double volume) {
  for (const auto& other : voices) {
    // Voices already aimed at silence are skipped, so their running fade-outs are not restarted.
    if (other.get() != v && other->target != 0) other->fadeTo(0);
  }
  cur = v;
  v->fadeTo(volume);
}

base::Status MusicManager::PlayMusic(std::string_view label, bool loop, double volume) {
  if (auto st = checkVolume(volume); !st) return st;
  std::lock_guard lock(mu);
  for (const auto& v : voices) {
    // A voice that is still fading out is brought back from its present volume rather than
    // restarted from the beginning.
    if (v->label == label && v->loop == loop) {
      selectVoice(v.get(), volume);
      return base::Ok();
    }
  }
  const auto it = byLabel.find(std::string(label));
  if (it == byLabel.end()) return Failf("{}: {}", ErrUnknownTrack(), base::Quote(label));
  auto player = newPlayer(it->second, loop);
  if (!player) return base::Fail(player.error());
  (*player)->SetVolume(0);
  auto v = std::make_unique<musicVoice>();
  v->label = std::string(label);
  v->loop = loop;
  v->player = std::move(*player);
  musicVoice* added = v.get();
  voices.push_back(std::move(v));
  selectVoice(added, volume);
  added->player->Play();
  return base::Ok();
}

void MusicManager::Update(std::chrono::nanoseconds d) {
  if (d <= std::chrono::nanoseconds(0)) return;
  std::lock_guard lock(mu);
  // One pass advances every fade and removes finished voices. A voice is removed only when it is
  // not current, its target is 0 and its volume has reached 0, and it is paused before its
  // unique_ptr destroys it.
  std::erase_if(voices, [&](const std::unique_ptr<musicVoice>& v) {
    v->advance(d, master_);
    if (v.get() == cur || v->target != 0 || v->volume != 0) return false;
    v->player->PauseAndStopReading();
    return true;
  });
}

base::Status MusicManager::SetVolume(double volume) {
  if (auto st = checkVolume(volume); !st) return st;
  std::lock_guard lock(mu);
  if (cur != nullptr) cur->fadeTo(volume);
  return base::Ok();
}

void MusicManager::SetMasterVolume(double volume) {
  std::lock_guard lock(mu);
  // NaN fails the comparison and becomes 0, and 1.5 is clamped to 1.
  master_ = volume >= 0 ? std::min(volume, 1.0) : 0;
  // The new level goes to every player at once rather than waiting for the next Update.
  for (const auto& v : voices) v->player->SetVolume(v->volume * master_);
}

double MusicManager::MasterVolume() {
  std::lock_guard lock(mu);
  return master_;
}

void MusicManager::FadeOut() {
  std::lock_guard lock(mu);
  cur = nullptr;
  for (const auto& v : voices) {
    if (v->target != 0) v->fadeTo(0);
  }
}

void MusicManager::Stop() {
  std::vector<std::unique_ptr<musicVoice>> taken;
  {
    std::lock_guard lock(mu);
    taken.swap(voices);
    cur = nullptr;
  }
  // The voices are paused outside the lock and destroyed when taken goes out of scope.
  for (const auto& v : taken) v->player->PauseAndStopReading();
}

base::Status MusicManager::Close() {
  // Stop runs before mu is taken here because it locks mu itself, and std::mutex is not recursive.
  Stop();
  std::lock_guard lock(mu);
  // A second Close finds no file and returns success.
  if (!arcFile) return base::Ok();
  // The archive is dropped before its file is closed, because the archive reads from that file.
  arc.reset();
  auto st = arcFile->Close();
  arcFile.reset();
  return st;
}

std::vector<MusicManager::VoiceState> MusicManager::Voices() {
  std::lock_guard lock(mu);
  std::vector<VoiceState> out;
  for (const auto& v : voices) {
    out.push_back({v->label, v->loop, v->volume, v->target, v.get() == cur});
  }
  return out;
}

}  // namespace halvenrook::game::audio
