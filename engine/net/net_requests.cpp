// The request calls both platforms share: the address rules refuse a request before any
// transfer starts; NetSystem::StartTransfer (net_system.cpp, net_system_web.cpp) runs the rest.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/fetch_url_policy.h"
#include "engine/net/net_system.h"

namespace sc {

NetSystem& NetSystem::Current() { return World::current().Service<NetSystem>(); }

WebRequestPtr NetSystem::GetText(std::string url) { return Start(WebRequest::Kind::Text, std::move(url)); }

WebRequestPtr NetSystem::GetImage(std::string url, ImageSize fit) {
  return Start(WebRequest::Kind::Image, std::move(url), fit);
}

WebRequestPtr NetSystem::Start(WebRequest::Kind kind, std::string url, ImageSize fit) {
  auto request = std::make_shared<WebRequest>(kind, url);
  const FetchUrlVerdict verdict = CheckFetchUrl(url);
  if (!verdict.allowed) {
    Log::Debug("Net: refused '{}': {}", UrlForLog(url), verdict.reason);
    request->Finish(WebRequest::Result::NetworkError, "refused: " + verdict.reason);
    return request;
  }
  return StartTransfer(request, kind, url, fit, verdict.loopback);
}

}  // namespace sc
