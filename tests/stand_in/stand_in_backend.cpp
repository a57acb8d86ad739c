#include "stand_in/stand_in_backend.h"

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace stand_in {

Backend::Backend() { platform::InstallBackend(this); }

Backend::~Backend() {
    // Uninstalls only while still current, so a backend installed after this one keeps its place.
    if (platform::CurrentBackend() == this) platform::InstallBackend(nullptr);
}

int Backend::Notes() const {
    int n = 0;
    for (int t : tones) n += t != 0;
    return n;
}

void Backend::Click(int buttons) {
    platform::MouseSetButtons(buttons);
    held_ = true;
    pumpsSinceClick_ = 0;
}

void Backend::Pump(bool blocking) {
    ++(blocking ? blockingPumps : pumps);
    if (held_ && ++pumpsSinceClick_ >= 2) {
        platform::MouseSetButtons(0);
        held_ = false;
    }
    if (onPump) onPump(blocking);
}

void Backend::FrameTick() {
    ++frames;
    if (onFrame) onFrame(frames);
    if (maxFrames > 0 && frames >= maxFrames) platform::PushKey(27);
}

void Backend::ModeChanged() { ++modeChanges; }

void Backend::Sleep(int milliseconds) {
    sleeps.push_back(milliseconds);
    sleptMs += milliseconds;
    if (sleepsMoveTheClock) ms += milliseconds;
    if (onSleep) onSleep(milliseconds);
}

void Backend::Tone(int frequencyHz) { tones.push_back(frequencyHz); }

int Backend::RunShell() {
    ++shells;
    return shellStatus;
}

void Backend::Finish(int status) {
    if (onFinish) onFinish(status);
}

}  // namespace stand_in
