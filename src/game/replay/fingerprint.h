// The game data a recording depends on: a fingerprint (size and hash) of every game file the
// session read, taken when recording and compared before a replay.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/error.h"
#include "game/replay/recording.h"

namespace halvenrook::game::replay {

// The size and hash of the game file rel below gameDir (found in any letter case).
base::Result<FileFingerprint> FingerprintFile(const std::string& gameDir, const std::string& rel);

// Whether `found` (as FingerprintFile gave it) is the file `want`; else fails with the text
// CheckGameData gives for it after its prefix: "NAME (recorded N bytes, hash H; found M bytes,
// hash H)" or "NAME: <why it cannot be read>". For a caller that fingerprints each file once.
base::Status CompareFingerprint(const FileFingerprint& want,
                                const base::Result<FileFingerprint>& found);

// Compares the files with those below gameDir, in order. The first that differs fails with
// "game data differs from the recording's: NAME (recorded N bytes, hash H; found ...)" or
// "... NAME: <why it cannot be read>".
base::Status CheckGameData(const std::string& gameDir, const std::vector<FileFingerprint>& files);

// Lists the game files the program opens from construction on (every open through the
// game-file functions, from any thread), each name once, in the order of first use.
class FileLog {
 public:
  FileLog();
  ~FileLog();
  FileLog(const FileLog&) = delete;
  FileLog& operator=(const FileLog&) = delete;
  // The names first opened since the last call.
  std::vector<std::string> TakeNew();

 private:
  std::mutex mu_;
  std::vector<std::string> names_;
  size_t taken_ = 0;
};

}  // namespace halvenrook::game::replay
