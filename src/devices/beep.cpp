// The program's only sound: a rising C-E-G arpeggio.
#include "devices/devices.h"
#include "platform/speaker.h"

void Beep(int count) {
    static constexpr int kNotes[] = {1046, 1318, 1568};  // Hz
    constexpr int kNoteMs = 25;
    platform::Delay(1);
    for (int i = 0; i < count; ++i) {
        for (int note : kNotes) {
            platform::SpeakerTone(note);
            platform::Delay(kNoteMs);
        }
    }
    platform::SpeakerOff();
}
