#pragma once
// A headless world with an in-memory profile, known deployment settings and an empty record of
// opened addresses, plus the advert component's scene: AdManager with its panel, three
// mini-advert buttons (PromoApp, Button, UiImage, a 100x100 rect) and a loading overlay.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/deployment_settings.h"
#include "engine/platform/platform.h"
#include "engine/store/profile_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"
#include "game/services/promo_app.h"
#include "tests/support/headless_world.h"

namespace game::test {

inline sc::DeploymentSettings TestSettings() {
  sc::DeploymentSettings s;
  s.packageIdentifier = "com.example.hunt";
  s.productName = "Hunt";
  s.storeHost = "store.example.com";
  s.advertTestMode = true;
  s.interstitialUnitId = "unit-interstitial";
  s.rewardedUnitId = "unit-rewarded";
  s.testDeviceIds = {"0123456789ABCDEF0123456789ABCDEF"};
  return s;
}

class ServicesTest : public sc::test::HeadlessWorldTest {
 protected:
  ServicesTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    StaticVariables::ResetProcessValues();
    sc::DeploymentSettings::Set(TestSettings());
    sc::Platform::ClearOpenedUrls();
  }
  ~ServicesTest() override { sc::ProfileStore::Close(); }

  // Builds the advert component's objects in the current scene.
  AdManager* MakeAdManager(const std::string& name = "AdManager") {
    sc::GameObject* root = Make(name);
    root->SetActive(false);  // wire the scene references before Awake
    auto* ads = root->AddComponent<AdManager>();
    ads->Loadingpopup = Make("Loading", root);
    ads->Ratepopup = Make("RatePopup", root);
    sc::GameObject* panel = Make("Miniad", root);
    ads->Miniad = panel;
    ads->MiniadButton1 = MakePromoButton("MiniadButton1", panel);
    ads->MiniadButton2 = MakePromoButton("MiniadButton2", panel);
    ads->MiniadButton3 = MakePromoButton("MiniadButton3", panel);
    root->SetActive(true);
    return ads;
  }

  sc::GameObject* MakePromoButton(const std::string& name, sc::GameObject* parent) {
    sc::GameObject* obj = Make(name, parent);
    obj->AddComponent<sc::RectTransform>();  // 100x100: the size pictures are shrunk to
    obj->AddComponent<sc::Button>();
    auto* promo = obj->AddComponent<PromoApp>();
    promo->_image = obj->AddComponent<sc::UiImage>();
    return obj;
  }

  // Registers a start-up scene built by `build` and an empty "0_Menu" after it, and loads the first.
  template <class F>
  void StartScenes(F build) {
    world.scenes().Register("Startup", [build](sc::SceneBuild& b) { b.Stage(build); });
    world.scenes().Register("0_Menu", [](sc::SceneBuild&) {});
    world.scenes().LoadScene(0);
    Step();
  }

  const std::string& ActiveScene() { return world.activeScene().name(); }
  int Coins() { return StaticVariables::mi_TotalCoins; }
};

}  // namespace game::test
