// The program's audio output through SDL's audio subsystem: 44,100 Hz, 32-bit float stereo,
// whatever device SDL_AUDIODRIVER picks (SDL converts when the device wants another format).
// A feeder thread decodes ahead into each player's ring; the device's callback only mixes.
#pragma once

#include <memory>

#include "base/error.h"
#include "platform/audio/audio.h"

namespace halvenrook::platform {

// The one output of the program, opened on the first call and kept, never replaced, until the
// process ends. Without any usable audio device it returns the error, and a later call tries
// again.
base::Result<AudioContext*> SharedAudioContext();

// An output of its own, closed (device, feeder thread and SDL's audio subsystem) when it is
// destroyed; players that outlive it fall silent. SharedAudioContext keeps one of these.
base::Result<std::unique_ptr<AudioContext>> OpenSdlAudio();

}  // namespace halvenrook::platform
