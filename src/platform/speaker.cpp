/*
 * Each call first runs the pending-break check, then forwards to the active backend; a negative
 * frequency is sent as 0, just as SpeakerOff does.
 */
#include "platform/speaker.h"

#include "platform/backend_access.h"
#include "platform/break_state.h"
#include "platform/clock.h"

namespace platform {

void SpeakerTone(int frequencyHz) {
    detail::TestBreak();
    detail::ActiveBackend().Tone(frequencyHz > 0 ? frequencyHz : 0);
}

void SpeakerOff() {
    detail::TestBreak();
    detail::ActiveBackend().Tone(0);
}

void Delay(int milliseconds) { SleepMs(milliseconds); }

}  // namespace platform
