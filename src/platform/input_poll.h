// Polling of the backend from the devices' status reads (key waiting, mouse
// buttons and motion): the backend is pumped only every so many polls, so a
// poll with nothing to do costs a countdown and no backend call, while a long
// polling loop still brings new input in.
#pragma once

namespace platform::detail {

constexpr int kPollsPerPump = 256;

// Counts one poll; pumps the backend (non-blocking) when the count runs out.
void CountPoll();

}  // namespace platform::detail
