#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests. One thread answers one
// connection at a time from a fixed table of routes and closes it. It stops when destroyed, and
// by itself after a few seconds without a connection.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace sc::test {

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
  std::string location;  // a Location header when not empty
  bool sendLength = true;  // false: no Content-Length, the body ends when the connection closes

  static HttpResponse Body(int status, std::string body, std::string type = "text/plain") {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(type);
    return r;
  }
  static HttpResponse Redirect(std::string target) {
    HttpResponse r;
    r.status = 302;
    r.location = std::move(target);
    return r;
  }
  static HttpResponse Unannounced(std::string body) {
    HttpResponse r = Body(200, std::move(body));
    r.sendLength = false;
    return r;
  }
};

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void Route(const std::string& path, HttpResponse response);
  std::string Url(const std::string& path) const;
  int port() const { return port_; }
  int requestCount() const { return requests_.load(); }

 private:
  void Serve();
  void Answer(int client);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::map<std::string, HttpResponse> routes_;
  std::thread thread_;
};

// A listening socket that never accepts: the kernel completes the connection and the client
// then waits for an answer that never comes.
class SilentPeer {
 public:
  SilentPeer();
  ~SilentPeer();
  SilentPeer(const SilentPeer&) = delete;
  SilentPeer& operator=(const SilentPeer&) = delete;
  std::string Url(const std::string& path) const;

 private:
  int listener_ = -1;
  int port_ = 0;
};

}  // namespace sc::test
