#pragma once
// Web requests for the game: GET text and GET picture over libcurl's multi interface, advanced
// once per frame (EndOfFrame) on the main thread. Nothing blocks and no thread of ours is used.
//
//   WebRequestPtr req = world.Service<NetSystem>().GetText(url);
//   co_await WaitUntil([&req] { return req->isDone(); });
//   if (req->failed()) ...
//
// Rules: https with certificate checks against the system CA store; plain http only to loopback
// addresses; no other scheme; redirects are followed by us, at most NetLimits::maxRedirects, each
// target checked by the same rules; bodies, pictures and time are bounded by NetLimits. A failed
// request is only a Debug line here: the caller knows what the failure means to the player.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world_service.h"
#include "engine/net/image_shrink.h"
#include "engine/net/net_limits.h"
#include "engine/net/web_request.h"

namespace sc {

class World;

class NetSystem : public WorldService {
 public:
  explicit NetSystem(World& world);
  ~NetSystem() override;
  NetSystem(const NetSystem&) = delete;
  NetSystem& operator=(const NetSystem&) = delete;

  // The running world's service.
  static NetSystem& Current();

  WebRequestPtr GetText(std::string url);
  // A picture larger than a non-empty `fit` is shrunk to fit in it (aspect kept) as soon as it is
  // decoded, so the request never holds the full-size pixels.
  WebRequestPtr GetImage(std::string url, ImageSize fit = {});

  // Applies to requests started afterwards.
  void SetLimits(const NetLimits& limits) { limits_ = limits; }
  const NetLimits& limits() const { return limits_; }

  // Advances every transfer. waitMs > 0 first waits up to that long for socket activity (tools
  // and tests that have no frame loop to wait in); the frame hook never waits.
  void Pump(int waitMs = 0);
  // Transfers still running.
  size_t activeCount() const { return transfers_.size(); }

  void EndOfFrame() override { Pump(0); }

 private:
  struct Transfer;
  WebRequestPtr Start(WebRequest::Kind kind, std::string url, ImageSize fit = {});
  // The platform's half of Start, for an address the rules allow.
  WebRequestPtr StartTransfer(const WebRequestPtr& request, WebRequest::Kind kind, const std::string& url,
                              ImageSize fit, bool loopback);
  // Points the transfer at url and (re)adds it to the multi handle; false when curl refused.
  bool Begin(Transfer& t, const std::string& url, bool loopback, long totalTimeoutMs);
  // Handles a finished curl transfer; returns true when the request is done (not redirected).
  bool Complete(Transfer& t, int curlCode);
  void Finish(Transfer& t, WebRequest::Result result, std::string error);

  void* multi_ = nullptr;  // CURLM*
  NetLimits limits_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace sc
