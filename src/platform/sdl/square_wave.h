// The PC speaker as an SDL audio stream: a square wave of the requested
// frequency, or silence.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::sdl {

// Fills count mono samples with a square wave of frequencyHz (0 = silence)
// at sampleRate, continuing from phase (the place in the wave, in
// 1/sampleRate of a period) so that consecutive buffers join without a click.
void FillSquareWave(std::int16_t* samples, int count, int frequencyHz, int sampleRate,
                    std::int16_t amplitude, int& phase);

// The default audio output; without one the tone is silently dropped (the
// speaker is a nicety, never a reason to fail).
class SquareWaveSpeaker {
public:
    SquareWaveSpeaker() = default;
    ~SquareWaveSpeaker();
    SquareWaveSpeaker(const SquareWaveSpeaker&) = delete;
    SquareWaveSpeaker& operator=(const SquareWaveSpeaker&) = delete;

    // Opens the output once (SetTone also opens it on first use); false when
    // there is none.
    bool Open();
    void SetTone(int frequencyHz);
    void Close();

    // Quiet enough not to startle: about a tenth of full scale.
    static constexpr std::int16_t kAmplitude = 3000;

private:
    bool OpenDevice();
    static void Callback(void* self, std::uint8_t* stream, int length);

    std::uint32_t device_ = 0;
    int sampleRate_ = 0;
    bool tried_ = false;
    std::atomic<int> frequency_{0};
    int phase_ = 0;  // touched by the audio thread only
};

}  // namespace platform::sdl
