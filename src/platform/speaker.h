// The PC speaker: a tone generator.
#pragma once

namespace platform {

void SpeakerTone(int frequencyHz);  // starts (or changes) a square-wave tone
void SpeakerOff();
// Waits the given milliseconds (the program's delay); tones keep sounding.
void Delay(int milliseconds);

}  // namespace platform
