/*
 * Runs each request as one curl easy handle inside a shared multi handle. StartTransfer sets the
 * options that hold for the whole request; Begin sets those that change with each hop and adds the
 * handle. Pump drives the multi handle and gives each finished transfer to Complete, which either
 * ends the request or calls Begin again for a redirect. Curl holds raw pointers into the Transfer
 * records owned by transfers_, so a record must outlive its easy handle.
 */
#include "engine/net/net_system.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/fetch_url_policy.h"
#include "engine/net/image_decode.h"

namespace sc {
namespace {

using Clock = std::chrono::steady_clock;

// curl_global_init must come before other curl use; the shared flag keeps a second NetSystem from
// repeating it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

}  // namespace

// State of one request across all its hops. It lives on the heap behind a unique_ptr, so the
// addresses given to curl stay valid when transfers_ grows or is compacted.
struct NetSystem::Transfer {
  CURL* easy = nullptr;
  WebRequestPtr request;
  // A copy taken at the start, so a later SetLimits does not change the rules between two hops.
  NetLimits limits;
  ImageSize fit;  // pictures: shrunk to fit in it when not empty
  size_t maxBytes = 0;
  std::string body;
  bool overflow = false;
  int redirectsLeft = 0;
  Clock::time_point started;
  char errorText[CURL_ERROR_SIZE] = {};

  static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t length = size * count;
    // body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 1048576 and
    // 1048000 bytes held, a block of 576 still fits and one of 577 is refused whole.
    if (length > t->maxBytes - t->body.size()) {
      t->overflow = true;
      return 0;  // aborts the transfer
    }
    t->body.append(data, length);
    return length;
  }
};

NetSystem::NetSystem(World& /*world*/) {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("Net: curl_multi_init failed; every request will fail");
}

// Easy handles leave the multi handle before either is freed. Requests still running are finished
// as cancelled, so code waiting on them sees an end.
NetSystem::~NetSystem() {
  for (auto& t : transfers_) {
    if (multi_) curl_multi_remove_handle(Multi(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    t->request->Finish(WebRequest::Result::NetworkError, "cancelled");
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

WebRequestPtr NetSystem::StartTransfer(const WebRequestPtr& request, WebRequest::Kind kind, const std::string& url,
                                       ImageSize fit, bool loopback) {
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    request->Finish(WebRequest::Result::NetworkError, "network unavailable");
    return request;
  }
  auto t = std::make_unique<Transfer>();
  t->easy = easy;
  t->request = request;
  t->limits = limits_;
  t->fit = fit;
  t->maxBytes = kind == WebRequest::Kind::Text ? limits_.maxTextBytes : limits_.maxImageBytes;
  t->redirectsLeft = limits_.maxRedirects;
  t->started = Clock::now();

  // Pump gets from a finished easy handle back to its Transfer through this pointer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirect answers must come back to Complete, which checks the target before anything is sent
  // to it.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "ScopeClaw/1.0");
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  // Stops a response whose announced length is too large; OnWrite counts the bytes that really
  // arrive, for lengths not announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);

  if (!Begin(*t, url, loopback, limits_.totalTimeoutMs)) {
    curl_easy_cleanup(easy);
    request->Finish(WebRequest::Result::NetworkError, "request could not be started");
    return request;
  }
  transfers_.push_back(std::move(t));
  return request;
}

bool NetSystem::Begin(Transfer& t, const std::string& url, bool loopback, long totalTimeoutMs) {
  // What the previous hop left behind must go: its body would count against the limit, and its
  // error text could be reported for this hop.
  t.body.clear();
  t.overflow = false;
  t.errorText[0] = '\0';
  curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
  // Zero would mean no time-out at all to curl, hence the floor of 1 ms.
  curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, std::max(1L, totalTimeoutMs));
  // Loopback traffic never goes through a configured proxy; other hosts honour the environment.
  curl_easy_setopt(t.easy, CURLOPT_PROXY, loopback ? "" : nullptr);
  return curl_multi_add_handle(Multi(multi_), t.easy) == CURLM_OK;
}

// Only network errors are logged; an HTTP error status goes to the request without a log line.
void NetSystem::Finish(Transfer& t, WebRequest::Result result, std::string error) {
  if (result == WebRequest::Result::NetworkError) {
    Log::Debug("Net: '{}' failed: {}", UrlForLog(t.request->url()), PrintableForLog(error));
  }
  t.request->Finish(result, std::move(error));
}

bool NetSystem::Complete(Transfer& t, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  WebRequest& req = *t.request;
  long status = 0;
  // Stays 0 when no response arrived. After a redirect the next hop overwrites it, so the request
  // ends with the status of its last hop.
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  req.responseCode_ = status;

  if (code != CURLE_OK) {
    std::string why;
    // When OnWrite refuses data, curl reports a plain write error; the overflow flag is what
    // reveals the real cause.
    if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
      why = fmt::format("response larger than {} bytes", t.maxBytes);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      why = "timed out";
    } else {
      why = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
    }
    Finish(t, WebRequest::Result::NetworkError, std::move(why));
    return true;
  }

  if (status >= 300 && status < 400) {
    char* location = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    // Any 3xx without a Location ends here as a failure, a 304 included.
    if (!location) {
      Finish(t, WebRequest::Result::NetworkError, fmt::format("HTTP {} without a target", status));
      return true;
    }
    // The string belongs to the easy handle, which Begin is about to reuse, so it is copied first.
    const std::string target(location);
    // With maxRedirects = 5, five redirects are followed and a sixth fails.
    if (t.redirectsLeft <= 0) {
      Finish(t, WebRequest::Result::NetworkError, "too many redirects");
      return true;
    }
    const FetchUrlVerdict verdict = CheckFetchUrl(target);
    if (!verdict.allowed) {
      Finish(t, WebRequest::Result::NetworkError,
             fmt::format("redirect to '{}' refused: {}", UrlForLog(target), verdict.reason));
      return true;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t.started).count();
    // started is set once per request, so all hops share one budget: of 15000 ms, a first hop
    // taking 4000 leaves 11000 for the rest.
    const long remaining = t.limits.totalTimeoutMs - static_cast<long>(elapsed);
    if (remaining <= 0) {
      Finish(t, WebRequest::Result::NetworkError, "timed out");
      return true;
    }
    --t.redirectsLeft;
    // A finished handle still belongs to the multi handle, and curl refuses to add one twice, so
    // it is removed before Begin adds it again.
    curl_multi_remove_handle(Multi(multi_), t.easy);
    if (!Begin(t, target, verdict.loopback, remaining)) {
      Finish(t, WebRequest::Result::NetworkError, "redirect could not be started");
      return true;
    }
    return false;
  }

  if (status >= 400) {
    // The body of an error answer is kept as text, for picture requests too.
    req.text_ = std::move(t.body);
    Finish(t, WebRequest::Result::HttpError, fmt::format("HTTP {}", status));
    return true;
  }
  if (req.kind() == WebRequest::Kind::Text) {
    req.text_ = std::move(t.body);
    Finish(t, WebRequest::Result::Success, {});
    return true;
  }
  DecodedImage decoded = DecodeImageBounded(t.body, t.limits.maxImageSide);
  t.body.clear();
  // A picture that does not decode counts as a network error even though the HTTP exchange
  // succeeded; responseCode_ still holds its status.
  if (!decoded.image) {
    Finish(t, WebRequest::Result::NetworkError, std::move(decoded.error));
    return true;
  }
  // The result is stored before Finish reports it, so a request marked done already has its
  // picture.
  req.image_ = ShrinkToFit(std::move(decoded.image), t.fit);
  Finish(t, WebRequest::Result::Success, {});
  return true;
}

void NetSystem::Pump(int waitMs) {
  // With nothing running this returns at once, even when waitMs asks for a wait.
  if (!multi_ || transfers_.empty()) return;
  CURLM* multi = Multi(multi_);
  if (waitMs > 0) curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
  int running = 0;
  curl_multi_perform(multi, &running);

  int queued = 0;
  // A redirect restarted by Complete inside this loop makes no progress until the next Pump, since
  // curl_multi_perform has already run.
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    const CURLcode result = msg->data.result;  // msg is invalid once the handle is removed
    Transfer* t = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    if (!Complete(*t, result)) continue;  // redirected: the handle runs again
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    // Marks the record for removal below; transfers_ itself stays unchanged while messages are
    // being read.
    t->easy = nullptr;
  }
  transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(),
                                  [](const std::unique_ptr<Transfer>& t) { return t->easy == nullptr; }),
                   transfers_.end());
}

}  // namespace sc
