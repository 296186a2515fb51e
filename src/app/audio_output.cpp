// The music manager of the program, on the shared audio output of the window's platform.
#include "game/audio/music.h"
#include "platform/sdl/audio.h"

namespace halvenrook::game::audio {

base::Result<std::unique_ptr<MusicManager>> NewMusicManager(const std::string& gameDir) {
  return newMusicManager(gameDir, ContextSource(platform::SharedAudioContext));
}

}  // namespace halvenrook::game::audio
