// The slots' names and the lines they show.
#include <ctime>

#include <fmt/format.h>

#include "game/savefile/savefile.h"

namespace halvenrook::game::savefile {

// Manual falls out of the switch, as would any other Kind value; manual numbers are padded to two
// digits (3 gives "slot-03.hvsave"), autosave numbers are not.
std::string FileName(SlotId id) {
  switch (id.Kind) {
    case SlotKind::Quick:
      return "quicksave.hvsave";
    case SlotKind::Auto:
      return fmt::format("autosave-{}.hvsave", id.Number);
    case SlotKind::Manual:
      break;
  }
  return fmt::format("slot-{:02}.hvsave", id.Number);
}

std::string Title(SlotId id) {
  switch (id.Kind) {
    case SlotKind::Quick:
      return "Quicksave";
    case SlotKind::Auto:
      return fmt::format("Autosave {}", id.Number);
    case SlotKind::Manual:
      break;
  }
  return fmt::format("Slot {}", id.Number);
}

std::string FormatSavedAt(int64_t savedAt) {
  const auto t = static_cast<std::time_t>(savedAt);
  std::tm local{};
#ifdef _WIN32
  // localtime_s returns 0 on success while localtime_r returns null on failure; either failure
  // shows "?".
  if (localtime_s(&local, &t) != 0) return "?";
#else
  if (localtime_r(&t, &local) == nullptr) return "?";
#endif
  // tm_year counts from 1900 and tm_mon from 0.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min);
}

std::string FormatPlayTime(int64_t playTicks) {
  // At 40 ticks a second, 148920 ticks is 3723 s, shown as "1:02:03"; hours are unpadded and
  // negative counts show 0:00:00.
  const int64_t seconds = playTicks < 0 ? 0 : playTicks / 40;
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace halvenrook::game::savefile
