/*
 * Runs the promotion loader from the download of its list to the next scene, against a local HTTP
 * server and a headless world. The loader reads the list, fills the advert component's settings
 * and mini buttons, adds buttons to the panel and fetches their pictures within a byte budget.
 * Frames are stepped by hand until a condition holds, so delays are counted in frames. Routes,
 * limits, button size and budget have to be set before Start, which builds the scene from them and
 * lets the loader begin. The last tests call the list reader directly, without a scene or network.
 */
#include "game/services/xml_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/net_system.h"
#include "game/services/promo_list.h"
#include "tests/engine/net/local_http_server.h"
#include "tests/engine/net/picture_fixtures.h"
#include "tests/game/services/services_fixture.h"

namespace game {
namespace {

using sc::test::HttpResponse;
using sc::test::MakePng;

constexpr int kFramesPerCloseDelay = 300;  // 5 s at 60 frames per second
// Width times height times 4 bytes per pixel, so 40,000 bytes for a 100x100 button.
constexpr size_t kButtonPictureBytes = 100 * 100 * 4;  // the most a fixture button's picture takes

// The values of one list entry, as text. The defaults describe a complete entry that shows the
// panel, so a test changes just the fields it is about.
struct AppFields {
  std::string link = "https://promo.example.com/game";
  std::string image;  // filled by the fixture when empty
  std::string show = "1";
  std::string rateLevel = "3";
  std::string rateText = "Rate us";
  std::string adsInPages = "1";
  std::string miniAd = "1";
  std::array<std::string, 3> moreLinks{"https://promo.example.com/m1", "https://promo.example.com/m2",
                                       "https://promo.example.com/m3"};
  std::array<std::string, 3> moreImages;  // filled by the fixture when empty
};

class XmlMenuTest : public test::ServicesTest {
 protected:
  XmlMenuTest() : net(world.Service<sc::NetSystem>()) {
    // Short limits keep a request that goes wrong from holding up the whole run. A test may
    // tighten them further before it calls Start.
    sc::NetLimits limits;
    limits.connectTimeoutMs = 1000;
    limits.totalTimeoutMs = 2000;
    net.SetLimits(limits);
    server.Route("/promo.png", HttpResponse::Body(200, MakePng(4, 2), "image/png"));
    for (int i = 1; i <= 3; ++i)
      server.Route("/m" + std::to_string(i) + ".png", HttpResponse::Body(200, MakePng(2, 2), "image/png"));
  }

  // Takes the fields by value because it fills in the empty picture addresses. The loader reads
  // children by position, so the order written here matters: link, image, show flag, rate level,
  // rate text, two advert flags, then three pairs of link and picture. Values are inserted without
  // escaping, so they must not contain characters that XML reserves, such as an ampersand.
  std::string AppXml(AppFields f) {
    if (f.image.empty()) f.image = server.Url("/promo.png");
    for (int i = 0; i < 3; ++i)
      if (f.moreImages[i].empty()) f.moreImages[i] = server.Url("/m" + std::to_string(i + 1) + ".png");
    std::string xml = "<app><link>" + f.link + "</link><image>" + f.image + "</image><show>" + f.show +
                      "</show><rate>" + f.rateLevel + "</rate><ratetext>" + f.rateText + "</ratetext><ads>" +
                      f.adsInPages + "</ads><miniad>" + f.miniAd + "</miniad>";
    for (int i = 0; i < 3; ++i)
      xml += "<more>" + f.moreLinks[i] + "</more><moreimage>" + f.moreImages[i] + "</moreimage>";
    return xml + "</app>";
  }
  static std::string ListXml(const std::string& apps) { return "<?xml version=\"1.0\"?>\n<apps>\n" + apps + "\n</apps>"; }

  // The start-up scene: AdManager, the promotion panel (hidden) with its content node and close
  // button (hidden), and the loader reading the list at `url`.
  void Start(const std::string& url) {
    // The address has to be in the settings before the scene is built, since the loader takes it
    // from there. The lambda below has run by the time StartScenes returns, so tests can use ads,
    // menu, content and closeButton straight after Start.
    sc::DeploymentSettings settings = test::TestSettings();
    settings.promotionListUrl = url;
    sc::DeploymentSettings::Set(settings);
    StartScenes([this] {
      ads = MakeAdManager();
      sc::GameObject* panel = Make("MenuAd");
      content = Make("Content", panel);
      closeButton = Make("Btn_CloseMenuAd", panel);
      closeButton->SetActive(false);
      panel->SetActive(false);
      menu = Make("XMLMenu")->AddComponent<XMLMenu>();
      // The size is read when a button is created from the prefab, not when the prefab is defined,
      // so the loader's buttons get the size the test chose.
      menu->_promoButton = sc::Prefab("PromoButton", [this] {
        sc::GameObject* button = MakePromoButton("PromoButton", nullptr);
        button->GetComponent<sc::RectTransform>()->sizeDelta = promoButtonSize;
        return button;
      });
      menu->_parent = content;
      menu->_menuadd = panel;
      menu->_closemenuadbutton = closeButton;
      menu->_pictureBudgetBytes = pictureBudgetBytes;
    });
  }
  void StartWithList(const std::string& body) {
    server.Route("/Apps.xml", HttpResponse::Body(200, body, "text/xml"));
    Start(server.Url("/Apps.xml"));
  }

  // Steps frames (letting curl wait briefly on its sockets between them) until `done` holds;
  // returns the number of frames stepped.
  int RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
    // The condition is tested before the first frame, so the result is 0 if it already holds.
    // Reaching maxFrames records a failure but does not stop the test, so callers still run the
    // lines that follow.
    int frames = 0;
    while (!done() && frames < maxFrames) {
      net.Pump(5);
      Step();
      ++frames;
    }
    EXPECT_TRUE(done()) << "not reached within " << maxFrames << " frames";
    return frames;
  }
  int RunUntilMenu() {
    return RunUntil([this] { return ActiveScene() == "0_Menu"; });
  }

  static PromoApp* Promo(const sc::Ref<sc::GameObject>& obj) { return obj ? obj->GetComponent<PromoApp>() : nullptr; }
  std::vector<PromoApp*> PromoButtons() {
    std::vector<PromoApp*> out;
    // Children come in the order they were added, which lets the tests match buttons by index with
    // the entries of the list.
    for (sc::Transform* child : content->transform().children()) out.push_back(child->gameObject().GetComponent<PromoApp>());
    return out;
  }
  std::array<PromoApp*, 3> MiniButtons() {
    return {Promo(ads->MiniadButton1), Promo(ads->MiniadButton2), Promo(ads->MiniadButton3)};
  }
  // The third button's address is used as the sign that the whole row has been filled. It cannot
  // tell a first entry from a second, and it never becomes true for an entry that lacks the third
  // link.
  bool MiniButtonsSetUp() { return !MiniButtons()[2]->_url.empty(); }
  // Invokes the button's listeners directly, so no pointer position or layout is involved.
  static void Click(PromoApp* promo) { promo->GetComponent<sc::Button>()->onClick.Invoke(); }

  sc::NetSystem& net;
  sc::test::LocalHttpServer server;
  sc::Vector2 promoButtonSize{100.0f, 100.0f};
  size_t pictureBudgetBytes = kPromoPictureBudgetBytes;
  // Plain pointers into the start-up scene. The advert component survives the change to the menu
  // scene, but the loader does not, so menu must not be used once that scene is active.
  AdManager* ads = nullptr;
  XMLMenu* menu = nullptr;
  sc::GameObject* content = nullptr;
  sc::GameObject* closeButton = nullptr;
};

TEST_F(XmlMenuTest, OneEntryFillsSettingsPanelAndMiniButtonsAndWaitsForTheCloseButton) {
  sc::LogCapture log;
  StartWithList(ListXml(AppXml({})));
  EXPECT_EQ(menu->link(), server.Url("/Apps.xml"));
  RunUntil([this] { return MiniButtonsSetUp(); });

  EXPECT_EQ(ads->Adsinpagesnum, "1");
  EXPECT_EQ(ads->miniadnum, "1");
  EXPECT_EQ(ads->Ratelvlnum, 3);
  EXPECT_EQ(ads->Ratetext, "Rate us");
  EXPECT_TRUE(menu->_menuadd->activeSelf());
  const std::vector<PromoApp*> buttons = PromoButtons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->_url, "https://promo.example.com/game");
  ASSERT_TRUE(buttons[0]->_image->sprite);
  EXPECT_EQ(buttons[0]->_image->sprite->image->width, 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(MiniButtons()[i]->_url, "https://promo.example.com/m" + std::to_string(i + 1));
    EXPECT_TRUE(MiniButtons()[i]->_image->sprite);
  }
  EXPECT_TRUE(log.Contains("Loading Menu Ad"));

  EXPECT_FALSE(closeButton->activeSelf());
  // The close button appears after five seconds, and ten more pass to show that a panel with its
  // picture stays open until the player closes it.
  StepSeconds(5.0f);
  EXPECT_TRUE(closeButton->activeSelf());
  StepSeconds(10.0f);
  EXPECT_EQ(ActiveScene(), "Startup");  // the panel waits for the player

  Click(buttons[0]);
  ASSERT_EQ(sc::Platform::OpenedUrls().size(), 1u);
  EXPECT_EQ(sc::Platform::OpenedUrls()[0].requested, "https://promo.example.com/game");

  menu->closemenuad();
  EXPECT_FALSE(menu->_menuadd->activeSelf());
  // closemenuad hides the panel at once, but the scene changes on the next frame.
  Step();
  EXPECT_EQ(ActiveScene(), "0_Menu");
  EXPECT_EQ(AdManager::Instance(), ads);  // the advert component survives, with its settings
  EXPECT_EQ(ads->Ratelvlnum, 3);
}

TEST_F(XmlMenuTest, TwoEntriesAddTwoButtonsAndTheLastOneSetsTheRest) {
  AppFields second;
  second.link = "https://promo.example.com/other";
  second.rateLevel = "7";
  second.rateText = "Second";
  second.adsInPages = "0";
  second.moreLinks = {"https://b.example.com/1", "https://b.example.com/2", "https://b.example.com/3"};
  StartWithList(ListXml(AppXml({}) + AppXml(second)));
  // MiniButtonsSetUp would already hold after the first entry, so this waits for a link that only
  // the second entry has. Both entries write to the same settings and mini buttons, and the later
  // values stay.
  RunUntil([this] { return MiniButtons()[2]->_url == "https://b.example.com/3"; });

  EXPECT_EQ(ads->Ratelvlnum, 7);
  EXPECT_EQ(ads->Ratetext, "Second");
  EXPECT_EQ(ads->Adsinpagesnum, "0");
  const std::vector<PromoApp*> buttons = PromoButtons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->_url, "https://promo.example.com/game");
  EXPECT_EQ(buttons[1]->_url, "https://promo.example.com/other");
  EXPECT_EQ(MiniButtons()[0]->_url, "https://b.example.com/1");
}

TEST_F(XmlMenuTest, ShowFlagZeroShowsNoPanelAndMovesOnFiveSecondsLater) {
  AppFields f;
  f.show = "0";
  StartWithList(ListXml(AppXml(f)));
  RunUntil([this] { return ads->Ratelvlnum == 3; });  // the flag is read with the settings
  const int frames = RunUntilMenu();
  // The five seconds are 300 frames. The range of 299 to 302 leaves room for the frame in which
  // the settings were noticed and those in which the scene changes.
  EXPECT_GE(frames, kFramesPerCloseDelay - 1);
  EXPECT_LE(frames, kFramesPerCloseDelay + 2);
  EXPECT_EQ(world.FindObjectOfType<XMLMenu>(true), nullptr);  // gone with the start-up scene
  // The mini buttons belong to the advert component, so they keep their pictures and links after
  // the loader is gone, even though the panel was never shown.
  EXPECT_TRUE(ads->MiniadButton1->GetComponent<PromoApp>()->_image->sprite);
  EXPECT_EQ(ads->MiniadButton1->GetComponent<PromoApp>()->_url, "https://promo.example.com/m1");
}

// A picture that does not arrive or does not decode leaves its button without one, and the panel
// closes by itself.
struct BadPicture {
  const char* name;
  HttpResponse response;
};

class BadPromoPictureTest : public XmlMenuTest, public testing::WithParamInterface<BadPicture> {};

TEST_P(BadPromoPictureTest, KeepsTheAddressAndClosesByItself) {
  server.Route("/bad", GetParam().response);
  AppFields f;
  f.image = server.Url("/bad");
  StartWithList(ListXml(AppXml(f)));
  sc::GameObject* panel = nullptr;
  // Waits for the panel rather than the mini buttons, because the frame count below is measured
  // from the moment the panel appears.
  RunUntil([&] {
    panel = menu->_menuadd.get();
    return panel->activeSelf();
  });
  const std::vector<PromoApp*> buttons = PromoButtons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_TRUE(buttons[0]->gameObject().activeSelf());
  EXPECT_FALSE(buttons[0]->_image->sprite);
  EXPECT_EQ(buttons[0]->_url, "https://promo.example.com/game");
  const int frames = RunUntilMenu();
  EXPECT_GE(frames, kFramesPerCloseDelay - 1);
  EXPECT_LE(frames, kFramesPerCloseDelay + 2);
}

// Keeps the first half of the bytes, rounded down, so the picture starts like a real one but ends
// early.
std::string HalfOf(std::string bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// The cases fail at different points: an error status, two pictures with 16-bit samples, data that
// stops halfway, and a header that claims 20000x20000 pixels, which would take 1,600,000,000 bytes
// at 4 bytes each. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BadPromoPictureTest,
    testing::Values(
        BadPicture{"Missing", HttpResponse::Body(404, "none")},
        BadPicture{"SixteenBitPgm", HttpResponse::Body(200, sc::test::Pgm16(), "image/x-portable-graymap")},
        BadPicture{"SixteenBitPng", HttpResponse::Body(200, MakePng(sc::test::PngSpec{8, 8, 6, 16}), "image/png")},
        BadPicture{"TruncatedJpeg",
                   HttpResponse::Body(200, HalfOf(sc::test::MakeJpeg(sc::test::JpegSpec{64, 64})), "image/jpeg")},
        BadPicture{"HeaderOf20000x20000",
                   HttpResponse::Body(200, sc::test::PngHeaderOnly(20000, 20000), "image/png")}),
    [](const testing::TestParamInfo<BadPicture>& param) { return std::string(param.param.name); });

TEST_F(XmlMenuTest, LargePictureIsShrunkToItsButton) {
  server.Route("/large.png", HttpResponse::Body(200, MakePng(2000, 1000), "image/png"));
  promoButtonSize = {460.0f, 460.0f};
  AppFields f;
  f.image = server.Url("/large.png");
  StartWithList(ListXml(AppXml(f)));
  RunUntil([this] { return MiniButtonsSetUp(); });

  const std::vector<PromoApp*> buttons = PromoButtons();
  ASSERT_EQ(buttons.size(), 1u);
  ASSERT_TRUE(buttons[0]->_image->sprite);
  const sc::Image& shown = *buttons[0]->_image->sprite->image;
  // The longer side sets the scale and the proportions are kept: 460 / 2000 = 0.23, and 1000 *
  // 0.23 = 230. The budget is charged for the shrunk size, 423,200 bytes, plus 48 for the mini
  // pictures.
  EXPECT_EQ(shown.width, 460);
  EXPECT_EQ(shown.height, 230);
  // The shrunk panel picture and three 2x2 mini pictures, nothing else.
  EXPECT_EQ(menu->pictureBudget().used(), size_t{460} * 230 * 4 + 3 * (2 * 2 * 4));
}

TEST_F(XmlMenuTest, ListOfTenThousandEntriesReadsOnlyWhatThePanelShows) {
  sc::LogCapture log;
  // Only the first three positions are given: link, picture and show flag. The mini buttons
  // therefore have no pictures to fetch, and the requests counted below are just the list and the
  // panel pictures.
  const std::string entry = "<app><a>https://p.example/g</a><a>" + server.Url("/promo.png") + "</a><a>1</a></app>";
  std::string apps;
  for (int i = 0; i < 10000; ++i) apps += entry;
  // The list must stay under the text limit, or it would be turned down for its length and the
  // limit on entries would not be reached.
  ASSERT_LT(apps.size(), net.limits().maxTextBytes);
  StartWithList(ListXml(apps));
  RunUntil([&log] { return log.Contains("Loading Menu Ad"); });

  EXPECT_EQ(PromoButtons().size(), XMLMenu::kDefaultMaxEntries);
  EXPECT_EQ(server.requestCount(), 1 + static_cast<int>(XMLMenu::kDefaultMaxEntries));  // the list, 3 pictures
  // Each 4x2 picture holds 32 bytes once decoded, so three hold 96, far less than the amount
  // reserved while one is being fetched.
  EXPECT_EQ(menu->pictureBudget().used(), XMLMenu::kDefaultMaxEntries * (4 * 2 * 4));
  EXPECT_LE(menu->pictureBudget().peak(), 4 * kButtonPictureBytes);  // one reservation on top of what is held
  EXPECT_TRUE(log.Contains("more than 3 entries"));
}

TEST_F(XmlMenuTest, PicturesOverTheBudgetAreNotFetched) {
  // The first reservation takes all 40,000 bytes and then shrinks to the 32 the decoded picture
  // holds. The next needs another 40,000, and 40,032 is over the capacity, so it is refused.
  pictureBudgetBytes = kButtonPictureBytes;  // room for one picture reservation at a time
  sc::LogCapture log;
  StartWithList(ListXml(AppXml({}) + AppXml({})));
  RunUntil([&log] { return log.Contains("Loading Menu Ad"); });

  // The first panel picture fits; the mini pictures and the second panel picture would go over.
  const std::vector<PromoApp*> buttons = PromoButtons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_TRUE(buttons[0]->_image->sprite);
  EXPECT_FALSE(buttons[1]->_image->sprite);
  for (PromoApp* mini : MiniButtons()) EXPECT_FALSE(mini->_image->sprite);
  EXPECT_EQ(server.requestCount(), 2);  // the list and one picture
  const PromoPictureBudget& budget = menu->pictureBudget();
  EXPECT_EQ(budget.used(), size_t{4 * 2 * 4});
  EXPECT_LE(budget.peak(), budget.capacity());
  // Three mini pictures of the first entry, the panel picture of the second and its three mini
  // pictures make 7. They share one log line, so a small budget does not flood the log.
  EXPECT_EQ(budget.refusals(), 7);
  int budgetLines = 0;
  for (const sc::LogCapture::Line& line : log.lines())
    if (line.text.find("over the budget") != std::string::npos) ++budgetLines;
  EXPECT_EQ(budgetLines, 1);
  EXPECT_EQ(log.Count(sc::LogLevel::Warning), 0);

  // Its picture was not fetched, so the panel closes by itself.
  const int frames = RunUntilMenu();
  EXPECT_LE(frames, kFramesPerCloseDelay + 2);
}

TEST_F(XmlMenuTest, LinksOfOtherSchemesAreNeverOpenedNorFetched) {
  AppFields f;
  f.link = "javascript:alert(1)";
  f.image = "file:///etc/passwd";
  f.moreLinks = {"file:///etc/passwd", "javascript:alert(2)", "intent://scan/#Intent;end"};
  f.moreImages = {"file:///etc/hostname", server.Url("/m2.png"), server.Url("/m3.png")};
  StartWithList(ListXml(AppXml(f)));
  // The third link has a scheme that is not opened, yet it is still stored on the button, which is
  // what ends this wait. The refusal shows at the click instead.
  RunUntil([this] { return MiniButtonsSetUp(); });

  const std::vector<PromoApp*> buttons = PromoButtons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_FALSE(buttons[0]->_image->sprite);
  EXPECT_FALSE(MiniButtons()[0]->_image->sprite);
  Click(buttons[0]);
  for (PromoApp* mini : MiniButtons()) Click(mini);
  EXPECT_TRUE(sc::Platform::OpenedUrls().empty());
}

TEST_F(XmlMenuTest, ShortEntryReadsMissingPositionsAsEmpty) {
  server.Route("/Apps.xml", HttpResponse::Body(200,
      ListXml("<app><link>https://promo.example.com/game</link><image>x</image><show>0</show><rate>2</rate></app>"),
      "text/xml"));
  Start(server.Url("/Apps.xml"));
  // With no third link MiniButtonsSetUp would never hold, so the rate level, the last value this
  // entry gives, marks the point where the settings have been read.
  RunUntil([this] { return ads->Ratelvlnum == 2; });
  EXPECT_EQ(ads->Ratetext, "");
  // An absent value overwrites the starting "0" with an empty string; the old setting is not kept.
  EXPECT_EQ(ads->Adsinpagesnum, "");
  EXPECT_EQ(ads->miniadnum, "");
  RunUntilMenu();
  for (PromoApp* mini : MiniButtons()) {
    EXPECT_EQ(mini->_url, "");
    EXPECT_FALSE(mini->_image->sprite);
  }
}

TEST_F(XmlMenuTest, RepeatedSetupKeepsOneClickListener) {
  sc::GameObject* obj = MakePromoButton("Promo", nullptr);
  auto* promo = obj->GetComponent<PromoApp>();
  // Setup runs three times, with a new address and then with the same one again. If each call
  // added a listener, a single click would open three pages; one page, with the latest address, is
  // expected.
  promo->Setup(nullptr, "https://promo.example.com/a");
  promo->Setup(nullptr, "https://promo.example.com/b");
  promo->Setup(nullptr, "https://promo.example.com/b");
  Click(promo);
  ASSERT_EQ(sc::Platform::OpenedUrls().size(), 1u);
  EXPECT_EQ(sc::Platform::OpenedUrls()[0].requested, "https://promo.example.com/b");
}

// Lists that give nothing to show go on to the next scene at once, leaving the settings alone,
// and say so in one info line: no warning, the game is fine without promotions.
struct ListFailure {
  const char* name;
  int status = 200;
  std::string body;
  bool silentPeer = false;  // a server that never answers: the request times out
  size_t maxTextBytes = 0;  // 0: the default bound
  const char* url = nullptr;  // another address than the test server's
};

class PromoListFailureTest : public XmlMenuTest, public testing::WithParamInterface<ListFailure> {};

TEST_P(PromoListFailureTest, MovesOnAtOnce) {
  const ListFailure& c = GetParam();
  sc::test::SilentPeer peer;
  sc::NetLimits limits = net.limits();
  // The limits have to be in place before Start sends the request. 150 ms makes the silent server
  // time out early enough for the frame check below.
  if (c.silentPeer) limits.totalTimeoutMs = 150;
  if (c.maxTextBytes) limits.maxTextBytes = c.maxTextBytes;
  net.SetLimits(limits);
  server.Route("/Apps.xml", HttpResponse::Body(c.status, c.body, "text/xml"));
  sc::LogCapture log;
  // An address given by the case comes first, then the silent server, then the normal one with the
  // route set above.
  Start(c.url ? c.url : c.silentPeer ? peer.Url("/Apps.xml") : server.Url("/Apps.xml"));

  // Staying under 300 frames proves that the closing delay is skipped when there is nothing to
  // show.
  EXPECT_LT(RunUntilMenu(), kFramesPerCloseDelay);
  // The settings still have their starting values, so nothing from a rejected list was applied.
  EXPECT_EQ(ads->Ratelvlnum, 0);
  EXPECT_EQ(ads->Adsinpagesnum, "0");
  EXPECT_EQ(ads->miniadnum, "0");
  EXPECT_TRUE(MiniButtons()[0]->_url.empty());
  int listLines = 0;
  for (const sc::LogCapture::Line& line : log.lines())
    if (line.level == sc::LogLevel::Info && line.text.find("Promotions: the list at") != std::string::npos) ++listLines;
  EXPECT_EQ(listLines, 1);
  EXPECT_EQ(log.Count(sc::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(sc::LogLevel::Error), 0);
}

std::string Oversized() {
  // Repeats valid entries until there are at least 4096 bytes, four times the 1024 this case
  // allows. Each entry sets the rate level to 9, so a list that was cut short and still read would
  // show up in the settings.
  std::string apps;
  AppFields f;
  f.image = "https://promo.example.com/p.png";
  while (apps.size() < 4096) apps += "<app><link>" + f.link + "</link><show>0</show><rate>9</rate></app>";
  return "<apps>" + apps + "</apps>";
}

// Several bodies contain values that would be visible if they were used by mistake: NotFound
// carries a well-formed list under an error status, and AppOutsideApps sets a rate level of 4.
// Malformed lacks only the final bracket. Unreachable depends on nothing listening at that local
// port.
INSTANTIATE_TEST_SUITE_P(
    Lists, PromoListFailureTest,
    testing::Values(ListFailure{"NotFound", 404, "<apps><app><link>x</link></app></apps>"},
                    ListFailure{"TimedOut", 200, "", true},
                    ListFailure{"Oversized", 200, Oversized(), false, 1024},
                    ListFailure{"Malformed", 200, "<apps><app><link>https://a</link><show>1</show></apps"},
                    ListFailure{"NoAppElement", 200, "<apps><application><show>1</show></application></apps>"},
                    ListFailure{"AppOutsideApps", 200, "<list><app><show>1</show><rate>4</rate></app></list>"},
                    ListFailure{"Empty", 200, ""},
                    ListFailure{"Unreachable", 200, "", false, 0, "http://127.0.0.1:9/Apps.xml"},
                    ListFailure{"Refused", 200, "", false, 0, "file:///etc/passwd"}),
    [](const testing::TestParamInfo<ListFailure>& param) { return std::string(param.param.name); });

TEST(PromoListReading, ReadsAtMostTheEntriesAsked) {
  std::string apps;
  for (int i = 0; i < 5; ++i) apps += "<app><a>" + std::to_string(i) + "</a></app>";
  const PromoList three = ReadPromoList("<apps>" + apps + "</apps>", 3);
  ASSERT_EQ(three.apps.size(), 3u);
  EXPECT_EQ(three.apps[2].promotion.link, "2");
  // The flag says that the list held more than was asked for. Reading exactly as many entries as
  // there are, as below, leaves it false.
  EXPECT_TRUE(three.truncated);
  const PromoList all = ReadPromoList("<apps>" + apps + "</apps>", 5);
  EXPECT_EQ(all.apps.size(), 5u);
  EXPECT_FALSE(all.truncated);
}

TEST(PromoListReading, RateLevelParsesLikeAnInteger) {
  struct Case {
    const char* text;
    int value;
  };
  // Surrounding white space and one sign are accepted; the rest must be decimal digits that fit
  // the integer type. Otherwise the whole text counts as 0: "3a" gives 0, not 3, and 99999999999
  // is too large.
  const Case cases[] = {{"3", 3},  {" 12\n", 12}, {"-4", -4},  {"+5", 5},          {"3.0", 0}, {"abc", 0},
                        {"", 0},   {"3a", 0},     {"+-3", 0},  {"99999999999", 0}, {"0x10", 0}};
  for (const Case& c : cases) EXPECT_EQ(ParseRateLevel(c.text), c.value) << '"' << c.text << '"';
}

// Elements, loose text and CDATA each take one position: "L" is the link, "text" the image, "1"
// the show flag and "4" the rate level. The fifth node joins its nested text into "deep text", and
// later positions are empty. The apps element is found below another root.
TEST(PromoListReading, ChildNodesAreReadByPositionWhateverTheirNames) {
  const PromoList list = ReadPromoList(
      "<root><apps><app><a>L</a>text<![CDATA[1]]><b>4</b><c><d>deep</d> text</c></app></apps></root>", 3);
  ASSERT_TRUE(list.parsed);
  ASSERT_EQ(list.apps.size(), 1u);
  const PromoEntry& e = list.apps[0];
  EXPECT_EQ(e.promotion.link, "L");
  EXPECT_EQ(e.promotion.image, "text");
  EXPECT_EQ(e.showFlag, "1");
  EXPECT_EQ(e.rateLevel, "4");
  EXPECT_EQ(e.rateText, "deep text");
  EXPECT_EQ(e.adsInPages, "");
  EXPECT_EQ(e.moreGames[2].image, "");
}

}  // namespace
}  // namespace game
