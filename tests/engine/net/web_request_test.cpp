/*
 * Runs NetSystem requests from start to finish against the local server or a silent peer. The
 * fixture takes the system from a headless world and shortens its time limits; each test registers
 * routes, starts requests and then alternates Pump and Step until they are done. Covered are text
 * and pictures, HTTP errors as distinct from network errors, refused addresses, redirects, size
 * limits, time-outs and cancellation. Apart from the server's thread, progress is made only by
 * these explicit steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/net/net_system.h"
#include "tests/engine/net/local_http_server.h"
#include "tests/engine/net/picture_fixtures.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

using test::HttpResponse;
using test::MakePng;

class WebRequestTest : public test::HeadlessWorldTest {
 protected:
  WebRequestTest() : net(world.Service<NetSystem>()) {
    NetLimits limits;
    // Short limits make a request that hangs fail within about two seconds.
    limits.connectTimeoutMs = 1000;
    limits.totalTimeoutMs = 2000;
    net.SetLimits(limits);
  }

  // Steps frames, letting curl wait briefly for socket activity between them, until the request
  // finishes (bounded by a frame count, not the clock).
  void RunUntilDone(const WebRequestPtr& req) {
    for (int i = 0; i < 1000 && !req->isDone(); ++i) {
      // Socket work comes first and the frame after it, so that what Pump received can be seen by
      // the frame that follows.
      net.Pump(10);
      Step();
    }
    // In a helper, ASSERT leaves only the helper; the calling test carries on with its own checks.
    ASSERT_TRUE(req->isDone()) << req->url();
  }

  NetSystem& net;
  test::LocalHttpServer server;
};

TEST_F(WebRequestTest, TextAndHttpErrorResponses) {
  server.Route("/hello", HttpResponse::Body(200, "hello world"));
  server.Route("/gone", HttpResponse::Body(404, "no such page"));

  WebRequestPtr ok = net.GetText(server.Url("/hello"));
  WebRequestPtr missing = net.GetText(server.Url("/gone"));
  // Nothing has been pumped yet, so even a local request cannot have finished.
  EXPECT_FALSE(ok->isDone());
  RunUntilDone(ok);
  RunUntilDone(missing);

  EXPECT_TRUE(ok->succeeded());
  EXPECT_FALSE(ok->failed());
  EXPECT_EQ(ok->responseCode(), 200);
  EXPECT_EQ(ok->text(), "hello world");
  EXPECT_TRUE(ok->error().empty());

  // A 404 is an HTTP error and not a network error: the exchange itself worked, and the body of
  // the error page is kept.
  EXPECT_TRUE(missing->isHttpError());
  EXPECT_FALSE(missing->isNetworkError());
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_EQ(missing->text(), "no such page");
  EXPECT_EQ(net.activeCount(), 0u);
}

TEST_F(WebRequestTest, RoutineWaitsForTheRequest) {
  server.Route("/list", HttpResponse::Body(200, "<apps/>", "text/xml"));
  std::string got;
  // The coroutine reaches its captures through the lambda object, so the lambda is a named local
  // that outlives the loop below; a temporary would be gone by the first resumption.
  auto fetch = [&]() -> Routine {
    WebRequestPtr req = NetSystem::Current().GetText(server.Url("/list"));
    co_await WaitUntil([&req] { return req->isDone(); });
    got = req->text();
  };
  world.routines().Start(fetch(), this);
  // The text doubles as the finish signal, which works because the expected body is not empty. A
  // failed request runs out the 1000 frames and fails the comparison.
  for (int i = 0; i < 1000 && got.empty(); ++i) {
    net.Pump(10);
    Step();
  }
  EXPECT_EQ(got, "<apps/>");
}

TEST_F(WebRequestTest, RefusedAddressesFailAtOnceWithoutTraffic) {
  for (const char* url : {"http://example.com/Apps.xml", "http://192.168.1.1/x", "file:///etc/passwd",
                          "ftp://127.0.0.1/x", "not an address"}) {
    WebRequestPtr req = net.GetText(url);
    // Checked without any Pump or Step: the refusal has to happen inside GetText.
    EXPECT_TRUE(req->isDone()) << url;
    EXPECT_TRUE(req->isNetworkError()) << url;
    // The code stays 0 because there was no response to take one from.
    EXPECT_EQ(req->responseCode(), 0) << url;
    EXPECT_NE(req->error().find("refused"), std::string::npos) << url;
  }
  EXPECT_EQ(net.activeCount(), 0u);
  EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(WebRequestTest, SilentPeerHitsTheTimeOut) {
  NetLimits limits = net.limits();
  // The kernel completes the connection, so it is the total limit that ends this request; 150 ms
  // keeps the test short.
  limits.totalTimeoutMs = 150;
  net.SetLimits(limits);
  test::SilentPeer peer;
  WebRequestPtr req = net.GetText(peer.Url("/never"));
  RunUntilDone(req);
  EXPECT_TRUE(req->isNetworkError());
  EXPECT_EQ(req->error(), "timed out");
}

TEST_F(WebRequestTest, RefusedLoopbackConnectionIsANetworkError) {
  // The inner block destroys the peer at once, leaving a port that was free a moment ago and now
  // has no listener, so the kernel refuses the connection. The number is what follows the fixed
  // prefix in the peer's address.
  int port = 0;
  { test::SilentPeer closed; port = std::stoi(closed.Url("").substr(std::string("http://127.0.0.1:").size())); }
  WebRequestPtr req = net.GetText("http://127.0.0.1:" + std::to_string(port) + "/x");
  RunUntilDone(req);
  EXPECT_TRUE(req->isNetworkError());
  EXPECT_FALSE(req->error().empty());
}

TEST_F(WebRequestTest, OversizedBodiesAreAbortedWithOrWithoutALength) {
  // One byte over the limit, while /exact sends precisely the limit and must succeed, which pins
  // the comparison on both sides.
  const std::string big(net.limits().maxTextBytes + 1, 'x');
  server.Route("/big", HttpResponse::Body(200, big));
  // Without a Content-Length the excess shows only while the body is being received.
  server.Route("/big-unannounced", HttpResponse::Unannounced(big));
  server.Route("/exact", HttpResponse::Unannounced(std::string(net.limits().maxTextBytes, 'y')));
  for (const char* path : {"/big", "/big-unannounced"}) {
    WebRequestPtr req = net.GetText(server.Url(path));
    RunUntilDone(req);
    EXPECT_TRUE(req->isNetworkError()) << path;
    EXPECT_NE(req->error().find("larger than"), std::string::npos) << path << ": " << req->error();
    // What had arrived before the abort must not be handed out as if it were the text.
    EXPECT_TRUE(req->text().empty()) << path;
  }
  WebRequestPtr exact = net.GetText(server.Url("/exact"));
  RunUntilDone(exact);
  EXPECT_TRUE(exact->succeeded()) << exact->error();
  EXPECT_EQ(exact->text().size(), net.limits().maxTextBytes);
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyToAllowedTargets) {
  server.Route("/hello", HttpResponse::Body(200, "hello"));
  // A relative target, which has to be resolved against the address that was requested.
  server.Route("/moved", HttpResponse::Redirect("/hello"));
  // The first address is allowed in both refused cases, so the policy has to be applied to the
  // redirect target as well.
  server.Route("/to-file", HttpResponse::Redirect("file:///etc/passwd"));
  server.Route("/to-plain-remote", HttpResponse::Redirect("http://example.com/x"));
  server.Route("/loop", HttpResponse::Redirect("/loop"));

  WebRequestPtr moved = net.GetText(server.Url("/moved"));
  RunUntilDone(moved);
  EXPECT_TRUE(moved->succeeded()) << moved->error();
  EXPECT_EQ(moved->text(), "hello");

  for (const char* path : {"/to-file", "/to-plain-remote"}) {
    WebRequestPtr req = net.GetText(server.Url(path));
    RunUntilDone(req);
    EXPECT_TRUE(req->isNetworkError()) << path;
    EXPECT_NE(req->error().find("refused"), std::string::npos) << path << ": " << req->error();
  }
  // The counter includes the requests made above, so only the difference is compared.
  const int before = server.requestCount();
  WebRequestPtr loop = net.GetText(server.Url("/loop"));
  RunUntilDone(loop);
  EXPECT_EQ(loop->error(), "too many redirects");
  // The first request plus one for each redirect followed: with a limit of 5 the server would see
  // 6.
  EXPECT_EQ(server.requestCount() - before, net.limits().maxRedirects + 1);
}

TEST_F(WebRequestTest, PicturesAreDecodedWithinTheirBounds) {
  server.Route("/ok.png", HttpResponse::Body(200, MakePng(3, 2), "image/png"));
  // One pixel too wide and only one high, so the side limit is exceeded by a very small picture.
  server.Route("/wide.png", HttpResponse::Body(200, MakePng(net.limits().maxImageSide + 1, 1), "image/png"));
  // Sent with status 200 and a PNG content type, so the failure can come only from the bytes
  // themselves.
  server.Route("/garbage.png", HttpResponse::Body(200, std::string(300, '\x5a'), "image/png"));
  server.Route("/missing.png", HttpResponse::Body(404, "none"));

  WebRequestPtr ok = net.GetImage(server.Url("/ok.png"));
  RunUntilDone(ok);
  ASSERT_TRUE(ok->succeeded()) << ok->error();
  // Stops the test before the image is dereferenced below.
  ASSERT_TRUE(ok->image());
  EXPECT_EQ(ok->image()->width, 3);
  EXPECT_EQ(ok->image()->height, 2);
  // The last pixel of the 3x2 picture, with the red and alpha of the fixture's default colour.
  EXPECT_EQ(ok->image()->pixel(2, 1)[0], 200);
  EXPECT_EQ(ok->image()->pixel(2, 1)[3], 255);

  for (const char* path : {"/wide.png", "/garbage.png"}) {
    WebRequestPtr req = net.GetImage(server.Url(path));
    RunUntilDone(req);
    // A picture that cannot be decoded is reported as a network error, although the HTTP exchange
    // succeeded.
    EXPECT_TRUE(req->isNetworkError()) << path;
    EXPECT_FALSE(req->image()) << path;
    EXPECT_FALSE(req->error().empty()) << path;
  }
  WebRequestPtr missing = net.GetImage(server.Url("/missing.png"));
  RunUntilDone(missing);
  EXPECT_TRUE(missing->isHttpError());
  EXPECT_FALSE(missing->image());
}

TEST_F(WebRequestTest, PicturesAreShrunkToTheirFitAsTheyArrive) {
  server.Route("/big.png", HttpResponse::Body(200, MakePng(2000, 1000), "image/png"));
  server.Route("/big.jpg", HttpResponse::Body(200, test::MakeJpeg(test::JpegSpec{640, 480}), "image/jpeg"));
  server.Route("/small.png", HttpResponse::Body(200, MakePng(3, 2), "image/png"));
  struct Case {
    const char* path;
    int width, height;
  };
  // In a 460x460 box 2000x1000 is scaled by 0.23 to 460x230, and 640x480 gets a height of 480 *
  // 460 / 640 = 345. The 3x2 picture already fits and is not enlarged.
  for (const Case& c : {Case{"/big.png", 460, 230}, Case{"/big.jpg", 460, 345}, Case{"/small.png", 3, 2}}) {
    WebRequestPtr req = net.GetImage(server.Url(c.path), {460, 460});
    RunUntilDone(req);
    ASSERT_TRUE(req->succeeded()) << c.path << ": " << req->error();
    EXPECT_EQ(req->image()->width, c.width) << c.path;
    EXPECT_EQ(req->image()->height, c.height) << c.path;
    EXPECT_EQ(req->image()->rgba.size(), static_cast<size_t>(c.width) * c.height * 4) << c.path;
  }
}

TEST_F(WebRequestTest, RequestsStillRunningWhenTheWorldEndsAreCancelled) {
  test::SilentPeer peer;
  WebRequestPtr req = net.GetText(peer.Url("/never"));
  // One turn for the request before the world goes; the peer never answers, so it is still
  // unfinished.
  net.Pump(0);
  // net was obtained from this world, so only req, which the test still holds, is used from here
  // on.
  worldStore_.reset();
  EXPECT_TRUE(req->isNetworkError());
  EXPECT_EQ(req->error(), "cancelled");
}

}  // namespace
}  // namespace sc
