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

struct AdError {
  enum Code { Internal = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3 };
  Code code = Internal;
  std::string message;
};

}  // namespace sc
