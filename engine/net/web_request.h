#pragma once
// One GET of text or a picture, driven by NetSystem. The caller keeps the pointer and polls it,
// or waits in a routine: co_await WaitUntil([&req] { return req->isDone(); });
// (capture by reference: g++ 12 destroys a by-value capture of a lambda written inside a co_await
// expression one time too many, which drops the shared pointer's count early.)
//
// isNetworkError(): the request never produced a usable response: refused address, connection
// failure, time-out, a body over the size limit, too many redirects, or a picture that could not
// be decoded. isHttpError(): the server answered with a status of 400 or more (text() holds its
// body). Exactly one of success / network error / http error holds once isDone().
#include <memory>
#include <string>

#include "engine/core/image.h"

namespace sc {

class NetSystem;

class WebRequest {
 public:
  enum class Kind { Text, Image };
  enum class Result { InProgress, Success, NetworkError, HttpError };

  WebRequest(Kind kind, std::string url) : kind_(kind), url_(std::move(url)) {}

  Kind kind() const { return kind_; }
  // The address asked for (not the redirect target).
  const std::string& url() const { return url_; }

  bool isDone() const { return result_ != Result::InProgress; }
  Result result() const { return result_; }
  bool succeeded() const { return result_ == Result::Success; }
  bool isNetworkError() const { return result_ == Result::NetworkError; }
  bool isHttpError() const { return result_ == Result::HttpError; }
  bool failed() const { return isNetworkError() || isHttpError(); }

  // The final HTTP status; 0 when no response arrived.
  long responseCode() const { return responseCode_; }
  // The response body (text requests, and http error bodies of either kind).
  const std::string& text() const { return text_; }
  // The decoded RGBA picture of a successful image request; null otherwise.
  const ImagePtr& image() const { return image_; }
  // What went wrong, for logs; empty on success.
  const std::string& error() const { return error_; }

 private:
  friend class NetSystem;
  void Finish(Result result, std::string error);

  Kind kind_;
  std::string url_;
  Result result_ = Result::InProgress;
  long responseCode_ = 0;
  std::string text_;
  ImagePtr image_;
  std::string error_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace sc
