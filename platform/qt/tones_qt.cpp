// Tones: a sine wave on the machine's sound output through ALSA, the window system's bell
// when there is no sound output.
#include <alsa/asoundlib.h>

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/tones.h"

namespace plat {
namespace {

ToneHook g_toneHook = nullptr;

constexpr unsigned SampleRate = 48000;
constexpr unsigned LatencyUs = 50000;
constexpr unsigned LowestFrequencyHz = 20;
constexpr unsigned HighestFrequencyHz = SampleRate / 2 - 1;
constexpr unsigned RampMs = 3;  // fade in and out so that a tone starts and ends without a click
constexpr int MaxRecoveries = 3;
constexpr double Amplitude = 0.4 * INT16_MAX;

// ALSA reports its failures on the standard error by default; a missing device is no error.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

std::vector<std::int16_t> SineSamples(unsigned frequencyHz, unsigned durationMs) {
  const std::size_t count = static_cast<std::size_t>(SampleRate) * durationMs / 1000;
  const std::size_t ramp = std::min<std::size_t>(count / 2, SampleRate * RampMs / 1000);
  std::vector<std::int16_t> samples(count);
  const double step = 2.0 * std::numbers::pi * frequencyHz / SampleRate;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t fromEdge = std::min(i, count - 1 - i);
    const double gain = fromEdge < ramp ? static_cast<double>(fromEdge) / static_cast<double>(ramp) : 1.0;
    const double phase = step * static_cast<double>(i);
    samples[i] = static_cast<std::int16_t>(std::lround(Amplitude * gain * std::sin(phase)));
  }
  return samples;
}

// Plays the samples to the end; false when there is no sound output or it fails.
bool PlayOnSoundOutput(const std::vector<std::int16_t>& samples) {
  snd_lib_error_set_handler(SilentAlsaError);
  snd_pcm_t* pcm = nullptr;
  // Opened without blocking, so that a busy or absent device answers at once.
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
  bool played = snd_pcm_nonblock(pcm, 0) == 0 &&
                snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                   SampleRate, 1, LatencyUs) == 0;
  std::size_t done = 0;
  int recoveries = 0;
  while (played && done < samples.size()) {
    const snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data() + done, samples.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0 || ++recoveries > MaxRecoveries || snd_pcm_recover(pcm, static_cast<int>(n), 1) < 0) {
      played = false;  // an underrun is recovered a few times; anything else ends the tone
    }
  }
  if (played) snd_pcm_drain(pcm);  // blocks until the last sample has sounded
  snd_pcm_close(pcm);
  return played;
}

}  // namespace

void SetToneHook(ToneHook hook) { g_toneHook = hook; }

void Alarm() {
  if (qApp) QApplication::beep();
}

void Beep(unsigned frequencyHz, unsigned durationMs) {
  if (g_toneHook) {
    g_toneHook(frequencyHz, durationMs);
    return;
  }
  if (durationMs == 0) return;
  const unsigned frequency = std::clamp(frequencyHz, LowestFrequencyHz, HighestFrequencyHz);
  if (PlayOnSoundOutput(SineSamples(frequency, durationMs))) return;
  if (qApp) QApplication::beep();
}

}  // namespace plat
