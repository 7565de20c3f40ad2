// The browser's NetSystem: each GET is an emscripten fetch (the page's XMLHttpRequest), polled
// once per frame like the desktop's curl transfers. The same address rules, size limits and total
// time-out apply; redirects are followed by the browser itself, under its own same-origin and CORS
// rules, and the answer is checked against the limits before it is decoded.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/fetch_url_policy.h"
#include "engine/net/image_decode.h"
#include "engine/net/net_system.h"

namespace sc {

struct NetSystem::Transfer {
  emscripten_fetch_t* fetch = nullptr;
  WebRequestPtr request;
  ImageSize fit;  // pictures: shrunk to fit in it when not empty
  NetLimits limits;
  size_t maxBytes = 0;
  bool finished = false;  // the browser called back; Pump completes it
  bool overflow = false;

  static void OnDone(emscripten_fetch_t* fetch) { static_cast<Transfer*>(fetch->userData)->finished = true; }
  static void OnProgress(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    if (fetch->totalBytes > t->maxBytes || fetch->dataOffset + fetch->numBytes > t->maxBytes) t->overflow = true;
  }
};

NetSystem::NetSystem(World& /*world*/) {}

NetSystem::~NetSystem() {
  for (auto& t : transfers_) {
    if (t->fetch) emscripten_fetch_close(t->fetch);
    t->request->Finish(WebRequest::Result::NetworkError, "cancelled");
  }
  transfers_.clear();
}

WebRequestPtr NetSystem::StartTransfer(const WebRequestPtr& request, WebRequest::Kind kind, const std::string& url,
                                       ImageSize fit, bool loopback) {
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->fit = fit;
  t->limits = limits_;
  t->maxBytes = kind == WebRequest::Kind::Text ? limits_.maxTextBytes : limits_.maxImageBytes;
  if (!Begin(*t, url, loopback, limits_.totalTimeoutMs)) {
    request->Finish(WebRequest::Result::NetworkError, "request could not be started");
    return request;
  }
  transfers_.push_back(std::move(t));
  return request;
}

bool NetSystem::Begin(Transfer& t, const std::string& url, bool /*loopback*/, long totalTimeoutMs) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(std::max(1L, totalTimeoutMs));
  attr.userData = &t;
  attr.onsuccess = &Transfer::OnDone;
  attr.onerror = &Transfer::OnDone;
  attr.onprogress = &Transfer::OnProgress;
  t.fetch = emscripten_fetch(&attr, url.c_str());
  return t.fetch != nullptr;
}

void NetSystem::Finish(Transfer& t, WebRequest::Result result, std::string error) {
  if (result == WebRequest::Result::NetworkError) {
    Log::Debug("Net: '{}' failed: {}", UrlForLog(t.request->url()), PrintableForLog(error));
  }
  t.request->Finish(result, std::move(error));
}

// `status` is the HTTP status, 0 when no response arrived (refused, offline, timed out, CORS).
bool NetSystem::Complete(Transfer& t, int status) {
  WebRequest& req = *t.request;
  req.responseCode_ = status;
  const emscripten_fetch_t& f = *t.fetch;
  if (t.overflow || f.numBytes > t.maxBytes) {
    Finish(t, WebRequest::Result::NetworkError, fmt::format("response larger than {} bytes", t.maxBytes));
    return true;
  }
  if (status == 0) {
    Finish(t, WebRequest::Result::NetworkError, f.readyState == 4 ? "no response" : "timed out");
    return true;
  }
  std::string body(f.data ? f.data : "", f.data ? static_cast<size_t>(f.numBytes) : 0);
  if (status >= 400) {
    req.text_ = std::move(body);
    Finish(t, WebRequest::Result::HttpError, fmt::format("HTTP {}", status));
    return true;
  }
  if (req.kind() == WebRequest::Kind::Text) {
    req.text_ = std::move(body);
    Finish(t, WebRequest::Result::Success, {});
    return true;
  }
  DecodedImage decoded = DecodeImageBounded(body, t.limits.maxImageSide);
  if (!decoded.image) {
    Finish(t, WebRequest::Result::NetworkError, std::move(decoded.error));
    return true;
  }
  req.image_ = ShrinkToFit(std::move(decoded.image), t.fit);
  Finish(t, WebRequest::Result::Success, {});
  return true;
}

void NetSystem::Pump(int /*waitMs*/) {
  for (auto& t : transfers_) {
    if (!t->finished && !t->overflow) continue;
    Complete(*t, t->overflow ? 0 : static_cast<int>(t->fetch->status));
    emscripten_fetch_close(t->fetch);
    t->fetch = nullptr;
  }
  transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(),
                                  [](const std::unique_ptr<Transfer>& t) { return t->fetch == nullptr; }),
                   transfers_.end());
}

}  // namespace sc
