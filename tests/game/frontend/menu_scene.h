/*
 * Supplies the fixture shared by the frontend tests: it resets global state, builds the scene and
 * offers helpers that tap widgets and read the result. OpenMenu registers and loads the scene, and
 * BuildMenu runs inside that load and fills the pointers the helpers use, so a menu has to be open
 * before pages, lists or models are queried. A reload builds new menu objects and overwrites those
 * pointers, while the sound and advert objects are kept. Within the build, the menu handler and
 * the armoury are created before the buttons that bind to them.
 */
#pragma once
// A small "0_Menu" built the way a scene builder would: a canvas with the menu pages (main,
// settings, an unused page, mode selection), the three level lists of 30 items and the armoury
// with four sniper and four assault rifles; plus an empty "LoadingScene", an optional sound
// manager with long clips (so a played sound still reads as playing a few frames later) and an
// optional advert component. Buttons are bound by name as in the real scene.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/platform/local_ad_service.h"
#include "engine/store/profile_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pointer_driver.h"
#include "game/flow/sound_manager.h"
#include "game/frontend/level_selection_handler.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/upgrade_manager.h"
#include "game/hud/page_anim_handler.h"
#include "game/hud/tween_handler.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"
#include "tests/support/headless_world.h"

namespace game::test {

// Level item layout: 232 units apart, the first centred 822 units from the content's left edge,
// so the list's scroll offsets bring the newest unlocked level near the left of the view.
inline constexpr float kItemSpacing = 232.0f;
// Level 9, for example, is centred at 822 + 8 * 232 = 2678. The list scrolls by -2378 for it,
// which leaves it 300 units from where the content's left edge rests at offset 0.
inline constexpr float kFirstItemX = 822.0f;
// The list tests expect exactly this many entries after each opening, and their highest unlocked
// count is the same 30.
inline constexpr int kLevels = 30;
// Seconds a test waits before it expects an advert to be ready. Callers add 0.1 to land clearly
// after it.
inline constexpr float kAdLoadSeconds = 0.5f;

// Tests name just what they change, as in {.adManager = true}, and the rest keep these defaults.
// When both are named, they have to follow this order.
struct MenuSceneOptions {
  bool soundManager = true;
  bool adManager = false;
};

class FrontendTest : public sc::test::HeadlessWorldTest {
 protected:
  // The profile store, the static variables, the volume and the deployment settings are not part
  // of a world, so each is put into a known state before any scene is built.
  FrontendTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    StaticVariables::ResetProcessValues();
    sc::AudioListener::SetVolume(1.0f);
    sc::DeploymentSettings settings;
    settings.packageIdentifier = "com.example.hunt";
    settings.advertTestMode = true;
    settings.interstitialUnitId = "unit-interstitial";
    settings.rewardedUnitId = "unit-rewarded";
    // Has to happen before the first scene load, since the advert component is created while the
    // menu is being built.
    sc::DeploymentSettings::Set(settings);
  }
  // The volume is global, so a test that muted it must not leave later tests silent.
  ~FrontendTest() override {
    sc::ProfileStore::Close();
    sc::AudioListener::SetVolume(1.0f);
  }

  // Registers and loads the menu scene; after this the menu's Start has run.
  void OpenMenu(MenuSceneOptions options = {}) {
    // Stored in the fixture because the scene callback runs on later loads too, and BuildMenu
    // reads the options each time.
    options_ = options;
    // The build step captures this fixture and runs again on each load of the scene, which is how
    // a reload refreshes the members.
    world.scenes().Register("0_Menu", [this](sc::SceneBuild& b) { b.Stage([this] { BuildMenu(); }); });
    world.scenes().Register("LoadingScene", [](sc::SceneBuild& b) { b.Stage([] { sc::GameObject::Create("LoadingPage"); }); });
    world.scenes().LoadScene("0_Menu");
    Step(2);
  }

  // The first call opens the menu, later ones load it again (a new visit).
  void OpenOrReload(MenuSceneOptions options = {}) {
    // The options count on the first call only. A reload ignores its argument, so those of the
    // first visit stay in force.
    if (!menu_) return OpenMenu(options);
    world.scenes().LoadScene("0_Menu");
    Step(2);
  }

  // Taps a widget by name under `root` through the real input path; fails the test when it
  // cannot be tapped.
  void Tap(sc::GameObject* root, const std::string& name) {
    // A failed ASSERT returns from this helper, not from the test, so the test body carries on and
    // may report follow-up failures.
    ASSERT_TRUE(sc::UiTestInput::TapButton(world, root, name)) << name << " cannot be tapped";
    // Lets the handlers, and a scene load they may ask for, take effect before the test reads any
    // state.
    Step(2);
  }
  // Searches the whole canvas, where some names repeat: Btn_Play is on the main page and on both
  // armoury pages, Btn_LSBack on each list. Use Tap with a narrower root where the wrong one could
  // be meant.
  void TapMenu(const std::string& name) { Tap(canvas_, name); }

  // Reading also clears: the source is stopped, so the next call reports only clicks started
  // since. Without the stop, one long clip would answer true for many checks. With no sound
  // manager built the result is false.
  bool TookClick() {
    if (!clickSource_) return false;
    const bool played = clickSource_->isPlaying();
    clickSource_->Stop();
    return played;
  }

  // Reading x is enough here, because the fixture hides a page with the same scale on each axis.
  // Valid pages are 0 to 3.
  float PageScale(int page) const { return pages_[static_cast<size_t>(page)]->transform().localScale().x; }
  // The index of the one page at scale one, or -1 when none or several are.
  int ShownPage() const {
    int shown = -1;
    for (int i = 0; i < 4; ++i)
      if (PageScale(i) == 1.0f) {
        // A second page at scale one makes the answer ambiguous, as in the middle of a bad switch,
        // so it counts as none.
        if (shown != -1) return -1;
        shown = i;
      }
    return shown;
  }
  // Reads each panel's own flag, which can be true even while the menu root above it is switched
  // off.
  std::array<bool, 3> ListsOn() const {
    return {levelPanels_[0]->activeSelf(), levelPanels_[1]->activeSelf(), levelPanels_[2]->activeSelf()};
  }
  // Guns count from 1 and the vectors from 0, so gun 1 is entry 0 and gun 0 is not valid.
  sc::GameObject* Model(bool sniper, int gun) const {
    return (sniper ? armoury_->mg_SniperGuns : armoury_->mg_AssaultGuns)[static_cast<size_t>(gun - 1)].get();
  }
  const std::string& ActiveScene() { return world.activeScene().name(); }
  sc::LocalAdService& ads() { return world.Service<sc::LocalAdService>(); }

  // Any mode other than 0 or 1 writes the Wild count, so pass 0 to 2 only. The conditional chain
  // names the variable itself, which is why it can stand on the left of the assignment.
  static void SetUnlocked(int mode, int count) {
    (mode == 0 ? StaticVariables::mi_UnlockedLevels
     : mode == 1 ? StaticVariables::mi_UnlockedDeerLevels
                 : StaticVariables::mi_UnlockedWildLevels) = count;
  }

  sc::LogCapture log_;  // the menu logs every choice; keep test output readable
  MenuSceneOptions options_;
  sc::GameObject* canvas_ = nullptr;
  // Doubles as the sign that the menu has been opened: OpenOrReload tests it to choose between the
  // first load and a reload.
  sc::Ref<MenuHandler> menu_;
  sc::Ref<UpgradeManager> armoury_;
  sc::Ref<AdManager> adManager_;
  // clickSource_ also tells BuildMenu that the sound manager already exists, and adManager_ does
  // the same for the advert component.
  sc::Ref<sc::AudioSource> clickSource_, menuMusic_, unlockSound_;
  // The index is the menu's page number: 0 main, 1 settings, 2 unused, 3 mode selection. titles_
  // uses the same index.
  std::array<sc::GameObject*, 4> pages_{};
  std::array<sc::Ref<TweenHandler>, 4> titles_{};
  // Indexed by mode: 0 Dino, 1 Deer, 2 Wild. Mode 3, free world, has no list. lists_ uses the same
  // index.
  std::array<sc::GameObject*, 3> levelPanels_{};
  std::array<sc::Ref<LevelSelectionHandler>, 3> lists_{};
  sc::GameObject* menuRoot_ = nullptr;
  sc::GameObject* armouryRoot_ = nullptr;

 private:
  static sc::AudioClipPtr LongClip(const std::string& name) {
    // 1000 samples on one channel at a rate of 100 give 1000 / 100 = 10 seconds.
    return sc::AudioClip::Create(name, std::vector<float>(1000, 0.25f), 1, 100);  // ten seconds
  }

  sc::AudioSource* AddSound(sc::GameObject* root, const std::string& name) {
    return sc::GameObject::Create(name, root)->AddComponent<sc::AudioSource>(LongClip(name));
  }

  // The sources are put under the root before the manager component is added, so they are already
  // in place when it looks for child sources. The named fields are then linked by hand, and the
  // fixture keeps its own references for the tests.
  void BuildSoundManager() {
    sc::GameObject* root = sc::GameObject::Create("SoundManager");
    sc::AudioSource* music = AddSound(root, "Sound_Menu");
    sc::AudioSource* click = AddSound(root, "Sound_Button");
    sc::AudioSource* unlock = AddSound(root, "Sound_GunUnlocked");
    auto* manager = root->AddComponent<Sound_Manager>();
    manager->Sound_Menu = music;
    manager->Sound_Button = click;
    manager->Sound_GunUnlocked = unlock;
    menuMusic_ = music;
    clickSource_ = click;
    unlockSound_ = unlock;
  }

  // Binds the object's name as the argument, so OnBtnClick decides by that name and renaming a
  // button changes what it does. menu_ must be set before the first call, because its pointer is
  // taken here.
  sc::Button* MenuButton(sc::GameObject* parent, const std::string& name, sc::Vector2 pos) {
    sc::Button* b = sc::UiFactory::CreateButton(name, parent, sc::UiPlacement::At({0.5f, 0.5f}, pos, {180, 90}), name);
    b->onClick.Add(menu_.get(), "OnBtnClick", name);
    return b;
  }

  // The index must be the menu's number for this page, as it selects the slot in both pages_ and
  // titles_.
  sc::GameObject* Page(sc::GameObject* parent, int index, const std::string& name) {
    sc::GameObject* page = &sc::UiFactory::CreateRect(name, parent, sc::UiPlacement::Fill())->gameObject();
    // Scale zero means hidden, and ShownPage accepts only a scale of exactly one. A page therefore
    // stays out of sight until the menu switches to it.
    page->transform().SetLocalScale(sc::Vector3(0.0f));
    sc::UiImage* title = sc::UiFactory::CreateImage("Title", page, sc::UiPlacement::At({0.5f, 1}, {0, -60}, {600, 80}));
    // The title takes no pointer hits, so it cannot swallow a tap meant for a button.
    title->raycastTarget = false;
    auto* effect = title->gameObject().AddComponent<TweenHandler>();
    effect->m_EffectType = TweenHandler::e_EffectType::Scale;
    effect->mf_Time = 0.3f;
    titles_[static_cast<size_t>(index)] = effect;
    page->AddComponent<PageAnimHandler>();
    pages_[static_cast<size_t>(index)] = page;
    return page;
  }

  void BuildLevelList(sc::GameObject* parent, int mode, const std::string& name) {
    sc::GameObject* panel = &sc::UiFactory::CreateRect(name, parent, sc::UiPlacement::Fill())->gameObject();
    // A list stays off until its mode is chosen, and ListsOn reads this same flag.
    panel->SetActive(false);
    sc::UiFactory::CreateImage("Background", panel, sc::UiPlacement::Fill(), sc::Color(0, 0, 0, 0.8f));
    // This comes to 822 + 30 * 232 + 200 = 7982 units. The last item is centred at 822 + 29 * 232
    // = 7550, so 432 units remain beyond its centre.
    const float width = kFirstItemX + kLevels * kItemSpacing + 200.0f;
    sc::ScrollRect* scroll =
        sc::UiFactory::CreateScrollView("Scroll", panel, sc::UiPlacement::At({0.5f, 0.5f}, {0, 0}, {1920, 600}), {width, 600});
    scroll->vertical = false;
    auto* list = panel->AddComponent<LevelSelectionHandler>();
    list->_scrRect = scroll;
    sc::GameObject* content = &scroll->content->gameObject();
    list->_content = content;
    for (int i = 0; i < kLevels; ++i) {
      sc::GameObject* item = &sc::UiFactory::CreateRect(
                                  "Level_" + std::to_string(i + 1), content,
                                  sc::UiPlacement::At({0, 0.5f}, {kFirstItemX + i * kItemSpacing, 0}, {200, 300}))
                                  ->gameObject();
      sc::UiFactory::CreateImage("Picture", item, sc::UiPlacement::Fill());
      sc::UiFactory::CreateText("Caption", item, sc::UiPlacement::At({0.5f, 1}, {0, -30}, {200, 40}), "");
      sc::UiImage* lock = sc::UiFactory::CreateImage("Lock", item, sc::UiPlacement::At({0.5f, 0.5f}, {0, 0}, {80, 80}));
      // The lock is drawn in the middle of the item but must not take taps itself.
      lock->raycastTarget = false;
      sc::Button* select = sc::UiFactory::CreateButton("Btn_Level_" + std::to_string(i + 1), item,
                                                       sc::UiPlacement::At({0.5f, 0}, {0, 60}, {160, 80}), "Play");
      // The level number is bound as i + 1, so Select_Level receives levels counted from 1.
      select->onClick.Add(list, "Select_Level", i + 1);
      select->gameObject().SetActive(false);  // locked until the list unlocks it
      // Only the button list is filled here, with entry i for level i + 1. The level, lock and
      // number lists are left to the handler, which the tests expect to rebuild them at each
      // opening.
      list->mlist_BtnSelect.emplace_back(&select->gameObject());
    }
    sc::Button* back = sc::UiFactory::CreateButton("Btn_LSBack", panel, sc::UiPlacement::At({0, 1}, {120, -60}, {160, 80}));
    // The back button reports to the menu, not to the list, and all three lists send the same
    // name. The std::string makes the bound argument the same type as in MenuButton.
    back->onClick.Add(menu_.get(), "OnBtnClick", std::string("Btn_LSBack"));
    levelPanels_[static_cast<size_t>(mode)] = panel;
    lists_[static_cast<size_t>(mode)] = list;
  }

  sc::Text* Label(sc::GameObject* parent, const std::string& name, float y) {
    return sc::UiFactory::CreateText(name, parent, sc::UiPlacement::At({0, 0.5f}, {300, y}, {300, 40}), "");
  }
  // Filled type lets the bar show a share of its length. Each bar is given the same y as the label
  // it belongs to.
  sc::UiImage* Bar(sc::GameObject* parent, const std::string& name, float y) {
    sc::UiImage* bar = sc::UiFactory::CreateImage(name, parent, sc::UiPlacement::At({0, 0.5f}, {650, y}, {300, 20}));
    bar->type = sc::UiImageType::Filled;
    bar->raycastTarget = false;
    return bar;
  }
  // Works like MenuButton but reports to the armoury, so armoury_ must be set first. It returns
  // the object, since the armoury's fields hold objects.
  sc::GameObject* ArmouryButton(sc::GameObject* parent, const std::string& name, sc::Vector2 pos) {
    sc::Button* b = sc::UiFactory::CreateButton(name, parent, sc::UiPlacement::At({0.5f, 0}, pos, {180, 90}), name);
    b->onClick.Add(armoury_.get(), "OnBtnClick", name);
    return &b->gameObject();
  }

  // One armoury page: statistics on the left, buttons along the bottom.
  void BuildArmouryPage(sc::GameObject* parent, bool sniper) {
    sc::GameObject* page =
        &sc::UiFactory::CreateRect(sniper ? "SniperPage" : "AssaultPage", parent, sc::UiPlacement::Fill())->gameObject();
    page->transform().SetLocalScale(sc::Vector3(0.0f));
    page->AddComponent<PageAnimHandler>();
    // The lines below choose the sniper or the assault field by the same flag, so both pages get
    // the same widgets. A new widget needs a field on both sides.
    UpgradeManager& a = *armoury_;
    // The order of the calls fixes the index: the page built first becomes entry 0.
    a.mg_UIObjs.emplace_back(page);
    (sniper ? a.Text_SniperGunName : a.Text_AssaultGunName) = Label(page, "Name", 300);
    (sniper ? a.Text_SniperAccuracy : a.Text_AssaultAccuracy) = Label(page, "Accuracy", 200);
    (sniper ? a.Text_SniperFireRate : a.Text_AssaultFireRate) = Label(page, "FireRate", 150);
    (sniper ? a.Text_SniperReloadTime : a.Text_AssaultReloadTime) = Label(page, "Reload", 100);
    (sniper ? a.Text_SniperMagazine : a.Text_AssaultMagazine) = Label(page, "Magazine", 50);
    (sniper ? a.im_SniperAccuracy : a.im_AssaultAccuracy) = Bar(page, "AccuracyBar", 200);
    (sniper ? a.im_SniperFireRate : a.im_AssaultFireRate) = Bar(page, "FireRateBar", 150);
    (sniper ? a.im_SniperReloadTime : a.im_AssaultReloadTime) = Bar(page, "ReloadBar", 100);
    (sniper ? a.im_SniperMagazine : a.im_AssaultMagazine) = Bar(page, "MagazineBar", 50);
    // Kept in a variable because it is used twice: as the buy button and as the parent of the cost
    // text. That text is the button's own caption, so a cost written to it replaces the name given
    // here.
    sc::GameObject* buy = ArmouryButton(page, "Btn_Buy", {-300, 100});
    (sniper ? a.mg_BtnBuy_S : a.mg_BtnBuy_A) = buy;
    (sniper ? a.Text_SniperCost : a.Text_AssaultCost) = buy->GetComponentInChildren<sc::Text>(true);
    (sniper ? a.mg_BtnYoutube_S : a.mg_BtnYoutube_A) = ArmouryButton(page, "Btn_Youtube", {-500, 100});
    (sniper ? a.mg_BtnNextS : a.mg_BtnNextA) = ArmouryButton(page, "Btn_NextUpgrade", {700, 500});
    (sniper ? a.mg_BtnPrevS : a.mg_BtnPrevA) = ArmouryButton(page, "Btn_PrevUpgrade", {-700, 500});
    (sniper ? a.mg_BtnSelectS : a.mg_BtnSelectA) =
        &sc::UiFactory::CreateImage("Img_Selected", page, sc::UiPlacement::At({0.5f, 0}, {-100, 100}, {120, 60}))
             ->gameObject();
    // Both pages use the same button names and OnBtnClick receives the name only, so the armoury
    // has to know from its own state which page is open.
    ArmouryButton(page, "Btn_Play", {300, 100});
    ArmouryButton(page, "Btn_Back", {-800, 100});
  }

  void BuildArmoury(sc::GameObject* parent) {
    armouryRoot_ = &sc::UiFactory::CreateRect("Armoury", parent, sc::UiPlacement::Fill())->gameObject();
    // Starts off, so a test that finds it active knows that the menu opened it.
    armouryRoot_->SetActive(false);
    // Set before the pages are built, because their buttons bind to this component.
    armoury_ = armouryRoot_->AddComponent<UpgradeManager>();
    UpgradeManager& a = *armoury_;
    sc::GameObject* models = sc::GameObject::Create("GunModels", armouryRoot_);
    // Model i becomes entry i - 1 of its list, the offset that Model() applies when reading. All
    // models start off, so an active one was switched on by the armoury.
    for (int i = 1; i <= 4; ++i) {
      sc::GameObject* s = sc::GameObject::Create("Sniper_" + std::to_string(i), models);
      sc::GameObject* r = sc::GameObject::Create("Assault_" + std::to_string(i), models);
      s->SetActive(false);
      r->SetActive(false);
      a.mg_SniperGuns.emplace_back(s);
      a.mg_AssaultGuns.emplace_back(r);
    }
    // Each list holds four entries, and the same index describes the same rifle: entry 1 is
    // "Ranger" with an accuracy of 72.5 and a cost of 1000. A change in length has to be made in
    // all lists and in the models above.
    a.ms_SniperGunNames = {"Hunter", "Ranger", "Viper", "Longbow"};
    a.mf_SniperAccuracy = {60, 72.5f, 80, 90};
    a.mf_SniperFireRate = {40, 50, 60, 70};
    a.mf_SniperReloadTime = {2.5f, 2, 1.5f, 1};
    a.mf_SniperMagazine = {1, 2, 3, 4};
    a.mi_SniperCost = {0, 1000, 2500, 5000};
    a.ms_Assault_GunNames = {"Carbine", "Striker", "Tempest", ""};
    a.mf_AssaultAccuracy = {50, 55, 65, 75};
    a.mf_AssaultFireRate = {70, 80, 90, 95};
    a.mf_AssaultReloadTime = {3, 2.5f, 2, 1.5f};
    a.mf_AssaultMagazine = {1, 2, 3, 4};
    a.mi_AssaultCost = {0, 1500, 3000, 6000};
    // The sniper page comes first. A menu test reads mg_UIObjs[1] as the assault page and would
    // check the wrong one if these were swapped.
    BuildArmouryPage(armouryRoot_, true);
    BuildArmouryPage(armouryRoot_, false);
    a.mg_XRay = &sc::UiFactory::CreateImage("XRay", armouryRoot_, sc::UiPlacement::At({1, 1}, {-100, -200}, {80, 80}))
                     ->gameObject();
    sc::UiImage* warn = sc::UiFactory::CreateImage("WarnPanel", armouryRoot_, sc::UiPlacement::At({0.5f, 1}, {0, -150}, {800, 100}));
    warn->gameObject().SetActive(false);
    a.mg_WarnPanel = &warn->gameObject();
    // The message is a child of the panel, so it appears and disappears with it.
    a.Text_Warnmsg = sc::UiFactory::CreateText("Text_Warnmsg", &warn->gameObject(), sc::UiPlacement::Fill(), "");
    sc::UiImage* arrow = sc::UiFactory::CreateImage("Arrow", armouryRoot_, sc::UiPlacement::At({0.5f, 0}, {-300, 200}, {60, 60}));
    arrow->gameObject().SetActive(false);
    a._gArrow = &arrow->gameObject();
  }

  // Runs on each load of the menu scene, so apart from the two lasting managers everything here is
  // created anew.
  void BuildMenu() {
    // Both survive scene loads: built on the first visit only.
    if (options_.soundManager && !clickSource_) BuildSoundManager();
    if (options_.adManager && !adManager_) {
      sc::GameObject* root = sc::GameObject::Create("AdManager");
      auto* adManager = root->AddComponent<AdManager>();
      adManager->Miniad = sc::GameObject::Create("Miniad", root);
      adManager_ = adManager;
    }
    // Created before any page, because the buttons take menu_ as their target at the moment they
    // are made.
    sc::GameObject* handler = sc::GameObject::Create("MenuHandler");
    menu_ = handler->AddComponent<MenuHandler>();
    canvas_ = &sc::UiFactory::CreateCanvas("Canvas")->gameObject();
    // Holds the pages and the level lists. The armoury is its sibling on the canvas, so the menu
    // can be switched off while the armoury is shown.
    menuRoot_ = &sc::UiFactory::CreateRect("Menu", canvas_, sc::UiPlacement::Fill())->gameObject();

    sc::GameObject* main = Page(menuRoot_, 0, "MainPage");
    MenuButton(main, "Btn_Play", {0, 200});
    MenuButton(main, "Btn_Settings", {0, 50});
    // Both state labels lie on top of each other on this button, and the menu keeps just one of
    // them active.
    sc::Button* sound = MenuButton(main, "Btn_Sound", {0, -100});
    menu_->Text_SoundOn =
        &sc::UiFactory::CreateText("Text_SoundOn", &sound->gameObject(), sc::UiPlacement::Fill(), "ON")->gameObject();
    menu_->Text_SoundOff =
        &sc::UiFactory::CreateText("Text_SoundOff", &sound->gameObject(), sc::UiPlacement::Fill(), "OFF")->gameObject();
    MenuButton(main, "Btn_LB", {0, -250});
    // Keep the spelling of this name, since a test taps the button by it and the handler receives
    // it unchanged.
    MenuButton(Page(menuRoot_, 1, "SettingsPage"), "Btn_SetingsBack", {0, 0});
    MenuButton(Page(menuRoot_, 2, "UnusedPage"), "Btn_SetBack", {0, 0});
    sc::GameObject* modes = Page(menuRoot_, 3, "ModePage");
    const char* modeButtons[] = {"Btn_Dino", "Btn_Deer", "Btn_Wild", "Btn_Free"};
    for (int m = 0; m < 4; ++m) {
      // The centres are at -600, -200, 200 and 600. With a width of 300 this leaves 100 units
      // between neighbours, so a tap cannot hit two.
      sc::Button* b = sc::UiFactory::CreateButton(modeButtons[m], modes,
                                                  sc::UiPlacement::At({0.5f, 0.5f}, {-600.0f + 400.0f * m, 0}, {300, 300}));
      // The position in modeButtons is the mode passed to SelectMode, so the order has to stay
      // Dino 0, Deer 1, Wild 2, Free 3.
      b->onClick.Add(menu_.get(), "SelectMode", m);
    }
    // Done once all four pages exist. Earlier, pages_ would still hold null, or the pages of the
    // visit before. The order hands the menu its page numbers.
    for (sc::GameObject* page : pages_) menu_->mg_UIObjs.emplace_back(page);

    BuildLevelList(menuRoot_, 0, "DinoLevels");
    BuildLevelList(menuRoot_, 1, "DeerLevels");
    BuildLevelList(menuRoot_, 2, "WildLevels");
    menu_->mg_LvlSel = levelPanels_[0];
    menu_->mg_DeerLevelSel = levelPanels_[1];
    menu_->mg_WildLevelSel = levelPanels_[2];

    BuildArmoury(canvas_);
    // This is the pair the menu swaps: the tests expect the menu root to go off when the armoury
    // root comes on.
    menu_->_gMenuObj = menuRoot_;
    menu_->_gUpgradeObj = armouryRoot_;
  }
};

}  // namespace game::test
