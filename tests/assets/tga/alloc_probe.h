// Measures the largest single allocation made between two calls, to show that a decoder
// does not trust a size field before the data behind it has arrived.
#pragma once

#include <cstddef>

namespace halvenrook::assets::tga {

void StartAllocationProbe();
// The largest size asked of operator new since StartAllocationProbe.
size_t StopAllocationProbe();
// The bytes asked of operator new in all, between the last StartAllocationProbe and
// StopAllocationProbe.
size_t AllocatedSinceProbeStart();

}  // namespace halvenrook::assets::tga
