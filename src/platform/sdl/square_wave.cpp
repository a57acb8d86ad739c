#include "platform/sdl/square_wave.h"

#include <SDL.h>

#include "platform/sdl/quiet_stderr.h"

namespace platform::sdl {

void FillSquareWave(std::int16_t* samples, int count, int frequencyHz, int sampleRate,
                    std::int16_t amplitude, int& phase) {
    // Tones above half the sample rate cannot be played; they fall silent.
    if (frequencyHz <= 0 || sampleRate <= 0 || frequencyHz * 2 > sampleRate) {
        for (int i = 0; i < count; ++i) samples[i] = 0;
        return;
    }
    // Whole numbers: the phase advances by the frequency each sample and
    // wraps at the sample rate, so the period is exact over any length.
    if (phase < 0 || phase >= sampleRate) phase = 0;
    for (int i = 0; i < count; ++i) {
        samples[i] = 2 * phase < sampleRate ? amplitude : static_cast<std::int16_t>(-amplitude);
        phase += frequencyHz;
        if (phase >= sampleRate) phase -= sampleRate;
    }
}

SquareWaveSpeaker::~SquareWaveSpeaker() { Close(); }

bool SquareWaveSpeaker::Open() {
    if (tried_) return device_ != 0;
    tried_ = true;
    // Sound libraries complain on stderr when a machine has no sound card.
    QuietStderr quiet;
    return OpenDevice();
}

bool SquareWaveSpeaker::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 11 ms, short against the 25 ms notes of a beep
    want.callback = &SquareWaveSpeaker::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SquareWaveSpeaker::SetTone(int frequencyHz) {
    frequency_.store(frequencyHz < 0 ? 0 : frequencyHz, std::memory_order_relaxed);
    if (frequencyHz > 0) Open();
}

void SquareWaveSpeaker::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
}

void SquareWaveSpeaker::Callback(void* self, std::uint8_t* stream, int length) {
    auto* speaker = static_cast<SquareWaveSpeaker*>(self);
    FillSquareWave(reinterpret_cast<std::int16_t*>(stream), length / 2,
                   speaker->frequency_.load(std::memory_order_relaxed), speaker->sampleRate_,
                   kAmplitude, speaker->phase_);
}

}  // namespace platform::sdl
