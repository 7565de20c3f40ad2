/*
 * Implements two loopback peers for network tests: one that answers from a route table and one
 * that never answers. The server's constructor opens the socket and starts a thread, which polls
 * for connections and handles them one after another. Tests add routes from their own thread, so
 * the table is guarded by a mutex, while the stop flag and the request counter are atomic.
 */
#include "tests/engine/net/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string_view>

namespace sc::test {
namespace {

constexpr int kPollMs = 20;
// Counted in polls that bring no connection: 10000 / 20 is 500 in a row, and a connection resets
// the count.
constexpr int kIdleStopMs = 10000;
constexpr size_t kMaxRequestBytes = 16 * 1024;

// Opens a listening socket on 127.0.0.1 with an ephemeral port; returns the fd and sets port.
int ListenLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, so tests running in parallel do not collide;
  // getsockname below reads back which one it was.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
  }
}

void SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error return, where SIGPIPE would end the whole test process.
    const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return;  // the client went away (e.g. it aborted an oversized body)
    data.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = ListenLoopback(port_);
  EXPECT_GE(listener_, 0) << "could not listen on 127.0.0.1";
  // Started last, when the listener is ready. If listening failed there is no thread, and the
  // destructor's joinable check skips the join.
  if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // The order matters: the thread sees the flag after its current poll or answer, and the listener
  // is closed only after the join, because Serve still polls it until then.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

void LocalHttpServer::Route(const std::string& path, HttpResponse response) {
  std::lock_guard lock(mutex_);
  // A second call with the same path replaces the earlier response.
  routes_[path] = std::move(response);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve() {
  int idleMs = 0;
  while (!stop_ && idleMs < kIdleStopMs) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, kPollMs) <= 0) {
      idleMs += kPollMs;
      continue;
    }
    idleMs = 0;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Answer(client);
    // Closing also marks the end of a body that was sent without a Content-Length.
    close(client);
  }
}

void LocalHttpServer::Answer(int client) {
  // Two seconds for each blocking receive or send, so that a stalled client cannot hold the
  // thread, and with it the destructor's join, forever.
  timeval timeout{2, 0};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  std::string request;
  char buf[2048];
  // Headers may arrive in pieces, so reading goes on until the blank line that ends them or until
  // the size cap is reached.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
    const ssize_t n = recv(client, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<size_t>(n));
  }
  // Counted before the route lookup and the reply, so 404 answers count too, and a client that has
  // its response finds it already included.
  ++requests_;
  // "GET /path HTTP/1.1"
  const size_t start = request.find(' ');
  // For "GET /path HTTP/1.1" the spaces are at 3 and 9, so the path is the 5 characters from index
  // 4. A request line without two spaces is treated as "/".
  const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
  const std::string path = end == std::string::npos ? "/" : request.substr(start + 1, end - start - 1);

  HttpResponse response = HttpResponse::Body(404, "not found");
  {
    // The response is copied under the lock and sent after its release, so a slow client does not
    // block Route.
    std::lock_guard lock(mutex_);
    auto it = routes_.find(path);
    if (it != routes_.end()) response = it->second;
  }
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
  head += "Content-Type: " + response.contentType + "\r\n";
  if (response.sendLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  if (!response.location.empty()) head += "Location: " + response.location + "\r\n";
  head += "Connection: close\r\n\r\n";
  SendAll(client, head);
  SendAll(client, response.body);
}

SilentPeer::SilentPeer() {
  // The socket listens but has no thread behind it; connections wait in the kernel's backlog until
  // the destructor closes it.
  listener_ = ListenLoopback(port_);
  EXPECT_GE(listener_, 0) << "could not listen on 127.0.0.1";
}

SilentPeer::~SilentPeer() {
  if (listener_ >= 0) close(listener_);
}

std::string SilentPeer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace sc::test
