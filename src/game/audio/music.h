// The music manager: every track and ambient loop of the music table, played from the sound
// archive through the audio output as voices that cross-fade over two seconds. One voice is
// the current one; the others fade out and are dropped once silent.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/musicdat/musicdat.h"
#include "assets/soundcmp/soundcmp.h"
#include "base/error.h"
#include "base/file.h"
#include "platform/audio/audio.h"

namespace halvenrook::game::audio {

// "audio: unknown music track": PlayMusic of a label the music table lacks, wrapped with
// the label.
const base::Error& ErrUnknownTrack();

// The length of every fade, whatever its distance.
inline constexpr std::chrono::nanoseconds kFadeTime = std::chrono::seconds(2);

// What region music needs of the music manager (tests drive region music with a fake).
class musicPlayer {
 public:
  virtual ~musicPlayer() = default;
  virtual void FadeOut() = 0;
  virtual base::Status PlayMusic(std::string_view label, bool loop, double volume) = 0;
  virtual base::Status SetVolume(double volume) = 0;
};

// Where the manager gets its audio output the first time it needs one.
using ContextSource = std::function<base::Result<platform::AudioContext*>()>;

class MusicManager final : public musicPlayer {
 public:
  ~MusicManager() override;  // closes the manager if Close was not called
  MusicManager(const MusicManager&) = delete;
  MusicManager& operator=(const MusicManager&) = delete;

  // Makes the named track or ambient the current voice and fades it to `volume` (0 to 1);
  // every other voice fades out. A voice of the same label and loop flag is taken back
  // from where it is rather than started again.
  base::Status PlayMusic(std::string_view label, bool loop, double volume) override;
  // Advances every fade by d and drops the voices that have faded out. Nothing for d <= 0.
  void Update(std::chrono::nanoseconds d);
  // Fades the current voice to a new volume; nothing without a current voice.
  base::Status SetVolume(double volume) override;
  // Fades every voice out and leaves no current voice.
  void FadeOut() override;
  // Scales the manager's whole output (the player's music volume, 0 to 1; 1 at start): every
  // voice plays at its own volume times this, from the next buffer on. Fades and voice
  // volumes are not changed by it. Values outside 0 to 1 are clamped; NaN is 0.
  void SetMasterVolume(double volume);
  double MasterVolume();
  // Silences and drops every voice at once.
  void Stop();
  // Stop, then closes the sound archive; a second call does nothing.
  base::Status Close();

  const std::vector<assets::musicdat::Track>& Tracks() const noexcept { return tracks; }
  const std::vector<assets::musicdat::Track>& Ambients() const noexcept { return ambients; }
  const std::vector<assets::musicdat::Zone>& Zones() const noexcept { return zones; }
  // The audio output the players are made on, opened on the first call.
  base::Result<platform::AudioContext*> Context();

  // What tests and the shell may look at: the voices' labels and volumes, in list order,
  // and the current voice's label (empty when there is none).
  struct VoiceState {
    std::string label;
    bool loop = false;
    double volume = 0;
    double target = 0;
    bool current = false;
  };
  std::vector<VoiceState> Voices();

 private:
  struct musicVoice;
  friend base::Result<std::unique_ptr<MusicManager>> newMusicManager(const std::string& gameDir,
                                                                     ContextSource context);
  MusicManager() = default;

  void selectVoice(musicVoice* v, double volume);
  base::Result<std::unique_ptr<platform::AudioPlayer>> newPlayer(const assets::musicdat::Track& t,
                                                                 bool loop);

  std::vector<assets::musicdat::Track> tracks;
  std::vector<assets::musicdat::Track> ambients;
  std::vector<assets::musicdat::Zone> zones;
  std::unordered_map<std::string, assets::musicdat::Track> byLabel;
  std::unique_ptr<base::File> arcFile;
  std::optional<assets::soundcmp::Archive> arc;
  std::mutex mu;
  musicVoice* cur = nullptr;
  std::vector<std::unique_ptr<musicVoice>> voices;
  double master_ = 1;

  ContextSource contextSource_;
  platform::AudioContext* context_ = nullptr;
  std::mutex contextMu_;
};

// Opens the music table and the sound archive of the game directory. Players are made on
// the program's shared audio output, which is opened on first use, not here. Defined by the
// program's app library (app/audio_output.cpp), which owns the SDL output.
base::Result<std::unique_ptr<MusicManager>> NewMusicManager(const std::string& gameDir);
// The same with the audio output taken from `context` on first use (tests pass a null
// output). When the archive's names were scrambled with a table other than the built-in
// one, the table is recovered from the archive's index and one line says so.
base::Result<std::unique_ptr<MusicManager>> newMusicManager(const std::string& gameDir,
                                                            ContextSource context);
// Over a given output, which must outlive the manager.
base::Result<std::unique_ptr<MusicManager>> newMusicManager(const std::string& gameDir,
                                                            platform::AudioContext* context);

}  // namespace halvenrook::game::audio
