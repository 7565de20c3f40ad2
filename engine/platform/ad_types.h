#pragma once
// Plain values of the local advert service.
#include <string>
#include <vector>

namespace sc {

enum class AdFormat { Interstitial, Rewarded };

const char* AdFormatName(AdFormat format);

struct AdRequest {
  // The simulator's test-device identifier, named by requests in test mode.
  static constexpr const char* kSimulatorDevice = "SIMULATOR";
  std::vector<std::string> testDevices;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// How often one advert format may be shown, as advert networks cap it: at most once per
// `minIntervalSeconds`, and at most `perDay` times in any 24 hours. Zero means no limit.
struct AdFrequencyCap {
  float minIntervalSeconds = 0.0f;
  int perDay = 0;

  static constexpr double kDaySeconds = 24.0 * 60.0 * 60.0;
};

struct AdError {
  enum Code { Internal = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3 };
  Code code = Internal;
  std::string message;
};

}  // namespace sc
