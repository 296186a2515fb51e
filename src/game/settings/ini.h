// The reader of "key = value" files that settings files are read with where the system's
// INI library (inih) is not available, as in the Windows build. It reads a file exactly as
// inih as Debian builds it does, so that a settings file means the same everywhere:
//   - lines of up to kIniMaxLine bytes (with the line break and the zero), cut by the reader;
//   - a UTF-8 byte-order mark before the first line is skipped;
//   - lines starting with ';' or '#' are comments, and so is ';' after a blank in a value;
//   - "[section]" lines (a name kept to 49 bytes), "name = value" or "name: value" lines;
//   - a line starting with a blank continues the value of the name above it;
//   - other lines are errors: the first one's number is returned, and reading goes on.
#pragma once

namespace halvenrook::game::settings::detail {

// The longest line, as for inih: its buffer, line break and zero included.
constexpr int kIniMaxLine = 200;

// Fills `str` (`num` bytes) with the next line and its line break, zero-terminated; nullptr
// at the end.
using IniReader = char* (*)(char* str, int num, void* stream);
// Called for each value; returns 0 to mark its line as an error.
using IniHandler = int (*)(void* user, const char* section, const char* name, const char* value);

// Reads every line of `stream`, calling `handler` for each value. Returns 0, or the number of
// the first line that was an error.
int ParseIniStream(IniReader reader, void* stream, IniHandler handler, void* user);

}  // namespace halvenrook::game::settings::detail
