// The spectrum of the made loops, by a small FFT averaged over windows of the whole loop.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "content/audio/sound_library.h"

namespace {

constexpr size_t kWindow = 4096;

// Power per FFT bin (0 to the Nyquist frequency), Hann-windowed, averaged over half-overlapping
// windows across the clip.
std::vector<double> PowerSpectrum(const std::vector<float>& x) {
  std::vector<double> power(kWindow / 2 + 1, 0.0);
  std::vector<std::complex<double>> a(kWindow);
  int windows = 0;
  // Windows start 2048 samples apart, and only whole ones count: 10,000 samples give starts at 0,
  // 2048 and 4096, as one at 6144 would run past the end.
  for (size_t start = 0; start + kWindow <= x.size(); start += kWindow / 2, ++windows) {
    for (size_t i = 0; i < kWindow; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / kWindow);
      a[i] = hann * x[start + i];
    }
    // Iterative radix-2 FFT.
    for (size_t i = 1, j = 0; i < kWindow; ++i) {
      // Counts j upwards with its bits reversed, carrying from the top bit down: i = 1, 2, 3 gives
      // j = 2048, 1024, 3072. Swapping only when i < j keeps a pair from being swapped back.
      size_t bit = kWindow >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 points into one of len. It works in
    // place, so u and v are both read before either slot is written.
    for (size_t len = 2; len <= kWindow; len <<= 1) {
      const std::complex<double> w = std::polar(1.0, -2.0 * M_PI / static_cast<double>(len));
      for (size_t i = 0; i < kWindow; i += len) {
        std::complex<double> wk = 1.0;
        for (size_t k = 0; k < len / 2; ++k, wk *= w) {
          const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
          a[i + k] = u + v;
          a[i + k + len / 2] = u - v;
        }
      }
    }
    for (size_t k = 0; k < power.size(); ++k) power[k] += std::norm(a[k]);
  }
  for (double& p : power) p /= windows;
  return power;
}

struct Spectrum {
  std::vector<double> power;
  int rate;

  double Band(double lo, double hi) const {
    double sum = 0.0;
    for (size_t k = 0; k < power.size(); ++k) {
      // Bin k stands for k * rate / 4096 Hz, about 10.8 Hz a bin at 44,100. The upper limit is
      // exclusive, so bands that touch don't count a bin twice.
      const double f = static_cast<double>(k) * rate / kWindow;
      if (f >= lo && f < hi) sum += power[k];
    }
    return sum;
  }
  // The limit lies above the last bin, at rate / 2, so that bin is counted too.
  double Total() const { return Band(0.0, rate); }
  // Decibels of a band against the whole.
  double Db(double lo, double hi) const { return 10.0 * std::log10(Band(lo, hi) / Total() + 1e-30); }
};

Spectrum Of(const char* name) {
  const sc::AudioClipPtr clip = content::Sound(name);
  EXPECT_NE(clip, nullptr) << name;
  // EXPECT_NE lets the function run on, so a null clip has to be turned away here before it is
  // read.
  if (!clip) return {{}, 1};
  return {PowerSpectrum(clip->data()), clip->frequency()};
}

TEST(AmbienceSpectrumTest, LoopsAreMadeAtTheOutputRateWithNothingNearTheTopOfHearing) {
  // Made at 22,050 Hz, a loop's chirps come back mirrored near 20 kHz once played at 44.1 kHz.
  for (const char* name : {"menu_theme", "ambience_forest", "ambience_snow", "ambience_desert"}) {
    SCOPED_TRACE(name);
    const Spectrum s = Of(name);
    EXPECT_GE(s.rate, 44100);
    EXPECT_LT(s.Db(12000.0, 22050.0), -60.0) << "no hiss or images above 12 kHz";
  }
}

TEST(AmbienceSpectrumTest, WindSitsBelowOneKilohertzAndBirdsHaveNoMirrorImages) {
  for (const char* name : {"ambience_forest", "ambience_snow", "ambience_desert"}) {
    SCOPED_TRACE(name);
    const Spectrum s = Of(name);
    // 12 dB is a power ratio of about 16 to 1.
    EXPECT_GT(s.Db(0.0, 1000.0) - s.Db(1000.0, 2000.0), 12.0) << "the wind falls away steeply above 1 kHz";
    EXPECT_LT(s.Db(8000.0, 22050.0), -45.0) << "no hiss above the birds and insects";
  }
  const Spectrum forest = Of("ambience_forest");
  EXPECT_GT(forest.Db(2000.0, 4500.0), -20.0) << "the birds are heard";
  // An image of frequency f in a 22,050 Hz loop falls at 22,050 - f, so chirps at 2,000 to 4,500
  // Hz would land at 17,550 to 20,050, inside the mirror band.
  const double chirps = 10.0 * std::log10(forest.Band(2000.0, 4500.0));
  const double mirror = 10.0 * std::log10(forest.Band(17500.0, 20500.0) + 1e-30);
  EXPECT_LT(mirror - chirps, -70.0);
}

}  // namespace
