/*
 * Runs the start-up scene in a real world and checks the build's scene list, the services start-up
 * leaves behind for the menu, and a promotion panel that holds the player until it is closed. The
 * tests drive the fixture's world frame by frame, then read the game's singletons and find objects
 * by path. The promotion test adds a local HTTP server for the list and its pictures, so its
 * settings must be in place before scene 0 loads, and the network has to be pumped along with the
 * frames.
 */
#include "content/startup/startup_scene.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/startup/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/net/net_system.h"
#include "engine/platform/local_notification_service.h"
#include "game/flow/sound_manager.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/mission_scene_table.h"
#include "game/services/ad_manager.h"
#include "game/services/promo_app.h"
#include "game/services/rate_pop_handler.h"
#include "tests/content/frontend_scenes/frontend_fixture.h"
#include "tests/engine/net/local_http_server.h"

namespace content {
namespace {

using test::FrontendScenesTest;

// Compares names position by position, because scenes are also loaded by index: the promotion test
// below loads scene 0 and expects StartUp.
TEST_F(FrontendScenesTest, ScenesAreRegisteredInBuildOrderAndCoverTheLaunchTable) {
  const std::array<const char*, 10> expected = {"StartUp",          "0_Menu",        "LoadingScene",
                                                "1_Sniper_Forest",  "2_Sniper_Snow", "3_Assault_Forest",
                                                "4_Assault_Desert", "5_AS_Forest",   "RenderTest",
                                                "Viewer"};
  // A wrong count ends the test here, before the loop asks for a position that may not exist.
  ASSERT_EQ(world.scenes().sceneCountInBuildSettings(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(world.scenes().NameAt(static_cast<int>(i)), expected[i]);
  // Walks 4 modes by 30 levels, 120 pairs in all. Several pairs may share a scene; each one only
  // has to name a registered scene, and a negative index counts as not found.
  for (int mode = 0; mode <= 3; ++mode)
    for (int level = 1; level <= 30; ++level) {
      const std::string scene(game::MissionSceneFor(game::HuntModeOf(mode), level));
      EXPECT_GE(world.scenes().IndexOf(scene), 0) << "mode " << mode << " level " << level << ": " << scene;
    }
}

// By the time StartGame returns, the menu is the active scene, so the services are looked for in
// the persistent scene and only the menu handler in the active one.
TEST_F(FrontendScenesTest, StartUpPublishesItsServicesAndMovesOnToTheMenu) {
  StartGame();
  sc::Scene* persistent = &world.persistentScene();

  game::AdManager* ads = game::AdManager::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->gameObject().scene(), persistent);
  ASSERT_TRUE(ads->Miniad && ads->MiniadButton1 && ads->MiniadButton2 && ads->MiniadButton3 && ads->Ratepopup);
  EXPECT_FALSE(ads->Miniad->activeSelf());
  ASSERT_TRUE(game::RatePopHandler::instance);
  EXPECT_EQ(game::RatePopHandler::instance->gameObject().scene(), persistent);
  EXPECT_FALSE(game::RatePopHandler::instance->gameObject().activeSelf());

  game::Sound_Manager* sounds = game::Sound_Manager::_instance.get();
  ASSERT_NE(sounds, nullptr);
  EXPECT_EQ(sounds->gameObject().scene(), persistent);
  // Every field of the manager holds the source of its own child, with a sound in it.
  const auto fields = SoundManagerFields();
  // Each entry pairs a child's name with a pointer to a member of the manager, so a source wired
  // to the wrong field shows up as a name mismatch.
  for (const auto& [name, field] : fields) {
    const sc::AudioSource* source = (sounds->*field).get();
    ASSERT_NE(source, nullptr) << name;
    EXPECT_EQ(source->gameObject().name(), name);
    ASSERT_NE(source->clip(), nullptr) << name;
    EXPECT_FALSE(source->clip()->empty()) << name;
  }
  EXPECT_EQ(SoundManagerSlots().size(), fields.size()) << "one slot per field";
  EXPECT_EQ(sounds->mlist_Sounds.size(), fields.size());
  EXPECT_TRUE(sounds->Sound_Menu->isPlaying()) << "the menu starts its music";

  const auto& pending = sc::LocalNotificationService::Current().Pending();
  // Reminders are matched by number, and only the first one by its text.
  ASSERT_EQ(pending.size(), ReminderMessages().size());
  EXPECT_EQ(pending.front().text, ReminderMessages().front().Message);

  ASSERT_TRUE(game::MenuHandler::_instance);
  EXPECT_EQ(game::MenuHandler::_instance->gameObject().scene(), &world.activeScene());
}

// Encodes a 4 by 4 picture with four channels, 64 bytes all set to 200, as PNG in memory. The last
// argument is the row stride, 4 pixels of 4 bytes, or 16.
std::string Png() {
  std::vector<unsigned char> pixels(4 * 4 * 4, 200);
  std::string png;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
      &png, 4, 4, 4, pixels.data(), 4 * 4);
  return png;
}

TEST_F(FrontendScenesTest, AShownPromotionWaitsForThePlayerToCloseIt) {
  sc::test::LocalHttpServer server;
  server.Route("/promo.png", sc::test::HttpResponse::Body(200, Png(), "image/png"));
  // The app element stays open here; the loop adds three more/moreimage pairs and the route below
  // closes it.
  std::string app =
      "<app><link>https://promo.example.com/game</link><image>" + server.Url("/promo.png") +
      "</image><show>1</show><rate>3</rate><ratetext>Rate the hunt</ratetext><ads>1</ads><miniad>1</miniad>";
  for (int i = 1; i <= 3; ++i)
    app += "<more>https://promo.example.com/m" + std::to_string(i) + "</more><moreimage>" + server.Url("/promo.png") +
           "</moreimage>";
  server.Route("/Apps.xml", sc::test::HttpResponse::Body(200, "<apps>" + app + "</app></apps>", "text/xml"));
  sc::DeploymentSettings settings;
  settings.promotionListUrl = server.Url("/Apps.xml");
  sc::DeploymentSettings::Set(settings);

  sc::NetSystem& net = world.Service<sc::NetSystem>();
  // Pumps the network and steps a frame until the condition holds, for at most 1000 turns. Asking
  // the condition again at the end lets a success on the last turn count.
  const auto runUntil = [&](const std::function<bool()>& done) {
    for (int frames = 0; !done() && frames < 1000; ++frames) {
      net.Pump(5);
      Step();
    }
    return done();
  };
  world.scenes().LoadScene(0);
  Step();
  sc::GameObject* close = nullptr;
  // The condition stores the button as it looks for it, so the pointer is ready once the wait
  // succeeds.
  ASSERT_TRUE(runUntil([&] {
    close = sc::GameObject::Find("SplashCanvas/PromoPanel/PromoBox/Btn_ClosePromo");
    return close != nullptr;
  })) << "the close button appears five seconds after the panel";
  EXPECT_EQ(ActiveScene(), "StartUp") << "the panel waits for the player";
  sc::GameObject* buttons = sc::GameObject::Find("SplashCanvas/PromoPanel/PromoBox/PromoButtons");
  ASSERT_NE(buttons, nullptr);
  // One app in the list gives one button; its three extra links add none here.
  ASSERT_EQ(buttons->transform().childCount(), 1);
  auto* promo = buttons->transform().GetChild(0)->gameObject().GetComponent<game::PromoApp>();
  ASSERT_NE(promo, nullptr);
  EXPECT_EQ(promo->_url, "https://promo.example.com/game");
  ASSERT_TRUE(promo->_image && promo->_image->sprite);
  ExpectTidyOnEveryShape("promotion panel");

  game::AdManager* ads = game::AdManager::Instance();
  EXPECT_EQ(ads->Adsinpagesnum, "1");
  EXPECT_EQ(ads->Ratelvlnum, 3);
  // The small advert's buttons may get their links later than the panel, so the third is waited
  // for.
  ASSERT_TRUE(runUntil([&] { return !ads->MiniadButton3->GetComponent<game::PromoApp>()->_url.empty(); }));

  Tap("SplashCanvas", "Btn_ClosePromo", 0.0f);
  EXPECT_TRUE(StepUntilScene("0_Menu", 5));
}

}  // namespace
}  // namespace content
