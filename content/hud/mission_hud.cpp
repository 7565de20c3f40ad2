/*
 * Builds the mission HUD as one canvas of widgets and connects them to the game components that
 * drive it. BuildMissionHud opens a staging block, lets a short-lived HudBuilder create the
 * screens, and closes the block on the finished root; MissionHudPrefab wraps the same call for
 * later instantiation. Inside the builder, the canvas and the HUD component come first because
 * later steps attach to them, and the layers then follow from back to front. Most clicks travel as
 * button names to the HUD component, while fire and zoom are bound straight to their own handlers.
 * The returned struct hands the caller the pieces it may wire further.
 */
#include "content/hud/mission_hud.h"

#include <utility>

#include "content/hud/hud_sprites.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/profile_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_bindings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/hud/button_high_light_script.h"
#include "game/hud/back_key_pause.h"
#include "game/hud/fade_in_out.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/hud/tween_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"
#include "game/services/show_rewarded_ad_button.h"
#include "game/weapons/zoom_slider.h"

namespace content {

namespace {

using sc::Color;
using sc::UiFactory;
using sc::UiPlacement;
using sc::Vector2;
using L = MissionHudLayout;
using Effect = game::TweenHandler::e_EffectType;
using Side = game::TweenHandler::e_SlideFrom;

using P = MissionHudPalette;
constexpr Color kPanel = P::kPanel, kDim = P::kDim, kGo = P::kGo, kWarn = P::kWarn, kNeutral = P::kNeutral;
constexpr Color kFire = P::kFire, kXRay = P::kXRay, kFigure = P::kFigure, kHint = P::kHint;

const Vector2 kCentre{0.5f};
const Vector2 kBottomRight{1.0f, 0.0f};
const Vector2 kBottomLeft{0.0f, 0.0f};

// Builds the widgets and wires them to the HUD component.
class HudBuilder {
 public:
  // An explicit setting wins. Without one, the controls go left only when a profile store is open
  // and the profile flag equals 1, so with no store open the HUD comes out right-handed. The
  // fallback is evaluated even when the setting is present, so the store check has to stay in
  // front of the flag.
  HudBuilder(const MissionHudSettings& settings, MissionHud& out)
      : settings_(settings),
        out_(out),
        left_(settings.leftHanded.value_or(sc::ProfileStore::InstanceIfOpen() &&
                                           game::StaticVariables::mi_LeftHanded == 1)) {}

  void Build();

 private:
  // The sprite is nine-sliced, so the rounded corners keep their shape whatever size the caller
  // asks for.
  sc::UiImage* Panel(const char* name, sc::GameObject* parent, const UiPlacement& at, Color color = kPanel) {
    sc::UiImage* img = UiFactory::CreateImage(name, parent, at, color, sprites_.panel);
    img->type = sc::UiImageType::Sliced;
    return img;
  }
  sc::Text* Label(const char* name, sc::GameObject* parent, const UiPlacement& at, std::string text,
                  float size = L::kBodySize, Color color = Color::White()) {
    sc::Text* t = UiFactory::CreateText(name, parent, at, std::move(text), size);
    t->color = color;
    return t;
  }
  // A rounded button whose click reports its own name to the HUD.
  sc::Button* NamedButton(const char* name, sc::GameObject* parent, const UiPlacement& at, std::string label,
                          Color color, bool round = false) {
    // The name serves twice: it names the object and it is the string sent on a click, so renaming
    // a button here also changes what OnBtnClick receives. The click is bound to hud_, which must
    // therefore be set before the first call. Round buttons show the disc unsliced with 32-unit
    // text (40 times 0.8); the others slice the panel and use 44.
    sc::Button* b = UiFactory::CreateButton(name, parent, at, std::move(label), color);
    auto* img = b->gameObject().GetComponent<sc::UiImage>();
    img->sprite = round ? sprites_.disc : sprites_.panel;
    img->type = round ? sc::UiImageType::Simple : sc::UiImageType::Sliced;
    if (auto* t = b->gameObject().transform().Find("Text")) {
      auto* text = t->gameObject().GetComponent<sc::Text>();
      text->fontSize = round ? L::kBodySize * 0.8f : L::kButtonTextSize;
      text->bold = true;
    }
    b->onClick.Add(hud_, "OnBtnClick", std::string(name));
    return b;
  }
  // A page: a full-screen rect (dimmed when `dim`) that grows in and shrinks out as a whole.
  game::PageAnimHandler* Page(const char* name, bool dim) {
    // The tween sits on the page's own object, so the scaling carries all children with it.
    // Without dim the page gets no image at all, which leaves the scene behind it undarkened.
    sc::GameObject* obj = &UiFactory::CreateRect(name, root_, UiPlacement::Fill())->gameObject();
    if (dim) obj->AddComponent<sc::UiImage>()->color = kDim;
    auto* effect = obj->AddComponent<game::TweenHandler>();
    effect->m_EffectType = Effect::Scale;
    effect->mf_Time = 0.3f;
    effect->effectType = sc::EaseType::EaseOutBack;
    return obj->AddComponent<game::PageAnimHandler>();
  }
  // An element effect played with its page.
  static game::TweenHandler* AddEffect(sc::GameObject* obj, Effect effect, float time, float delay,
                                     Side side = Side::None) {
    auto* t = obj->AddComponent<game::TweenHandler>();
    t->m_EffectType = effect;
    t->m_SlideFrom = side;
    t->mf_Time = time;
    t->mf_Delay = delay;
    // Slides ease to a stop, while the other effects use the back curve, which overshoots its end
    // value a little before settling.
    t->effectType = effect == Effect::Slide ? sc::EaseType::EaseOutCubic : sc::EaseType::EaseOutBack;
    return t;
  }
  // Builds a tutorial pointer that starts hidden and ignores touches, so it cannot take a press
  // meant for the control it points at. The picture points down; a caller that needs another
  // direction turns the returned object.
  sc::GameObject* Arrow(const char* name, sc::GameObject* parent, Vector2 anchor, Vector2 pos) {
    sc::UiImage* img = UiFactory::CreateImage(name, parent, UiPlacement::At(anchor, pos, {96, 96}), kHint, sprites_.arrow);
    img->raycastTarget = false;
    img->gameObject().SetActive(false);
    return &img->gameObject();
  }
  // A row of the result screens: a caption on the left, a figure on the right.
  sc::Text* Row(sc::GameObject* panel, const char* name, const char* caption, float y) {
    // Both labels are centred on their offsets: the caption covers x from -430 to 90 and the
    // figure from 140 to 440, leaving a gap of 50. A panel therefore needs a half width above 440
    // to hold a row.
    Label("Caption", panel, UiPlacement::At(kCentre, {-170, y}, {520, 64}), caption)->alignment =
        sc::TextAnchor::MiddleLeft;
    sc::Text* value = Label(name, panel, UiPlacement::At(kCentre, {290, y}, {300, 64}), "0", 48.0f, kFigure);
    value->alignment = sc::TextAnchor::MiddleRight;
    value->bold = true;
    return value;
  }
  sc::GameObject* Tutorial(const char* name, const char* button, const char* body) {
    // On the side away from the thumb controls; on the right, low enough to clear the minimap.
    const Vector2 at = left_ ? Vector2(600, 10) : Vector2(-600, 80);
    // The panel is a child of the play area, so playArea_ must be set before this runs. It starts
    // hidden, and its button reports the given name like any other named button.
    sc::UiImage* panel = Panel(name, playArea_, UiPlacement::At(kCentre, at, {640, 440}));
    Label("Title", &panel->gameObject(), UiPlacement::At({0.5f, 1}, {0, -55}, {600, 80}), "HOW TO HUNT", 52.0f)->bold = true;
    Label("Body", &panel->gameObject(), UiPlacement::At(kCentre, {0, 10}, {580, 220}), body, 36.0f);
    NamedButton(button, &panel->gameObject(), UiPlacement::At({0.5f, 0}, {0, 75}, {300, 100}), "GOT IT", kGo);
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
  }

  // The thumb controls' corner and an offset from it, mirrored for the left hand.
  Vector2 ThumbCorner() const { return left_ ? kBottomLeft : kBottomRight; }
  // Only x changes sign, because the corner moves from bottom right to bottom left: the fire
  // button's (-250, 230) becomes (250, 230), the same distance in from the opposite edge.
  Vector2 Thumb(Vector2 offset) const { return left_ ? Vector2(-offset.x, offset.y) : offset; }
  UiPlacement ThumbAt(Vector2 offset, Vector2 size) const { return UiPlacement::At(ThumbCorner(), Thumb(offset), size); }

  void BuildScope();
  void BuildCrosshair();
  void BuildPlayArea();
  void BuildObjective();
  void BuildXRayPopup();
  void BuildPause();
  void BuildComplete();
  void BuildFailed();
  void BuildFade();

  const MissionHudSettings& settings_;
  MissionHud& out_;
  const bool left_;
  const HudSprites& sprites_ = MissionHudSprites();
  // These three stay null until Build and BuildPlayArea fill them in; the helpers above use them
  // without checking.
  sc::GameObject* root_ = nullptr;
  sc::GameObject* playArea_ = nullptr;
  game::InGameUIHandler* hud_ = nullptr;
};

// Runs the steps in a fixed order. The HUD component must exist before any named button binds to
// it, and the order in which the layers are created decides which one covers which.
void HudBuilder::Build() {
  out_.canvas = UiFactory::CreateCanvas("MissionHUD", L::kCanvasSortOrder);
  out_.canvas->scaleMode = sc::CanvasScaleMode::Expand;  // 4:3 gets a taller canvas, not a narrower one
  root_ = &out_.canvas->gameObject();
  out_.root = root_;
  hud_ = root_->AddComponent<game::InGameUIHandler>();
  root_->AddComponent<game::BackKeyPause>();
  out_.hud = hud_;
  out_.leftHanded = left_;
  hud_->ms_LvlObjmsgs = settings_.dinoObjectives;
  hud_->Deer_LvlObjmsgs = settings_.deerObjectives;
  hud_->Wild_LvlObjmsgs = settings_.wildObjectives;

  // Back to front.
  BuildScope();
  // The claw marks lie above the scope but below the controls and pages created after them. A fill
  // of zero shows nothing, so the overlay can stay active from the start, and with touches off it
  // never blocks the view drag.
  sc::UiImage* scratch = UiFactory::CreateImage("Scratch", root_, UiPlacement::Fill(), Color::White(),
                                                sprites_.scratches[0]);
  scratch->type = sc::UiImageType::Filled;
  scratch->fillMethod = sc::UiFillMethod::Vertical;
  scratch->fillOrigin = 1;  // from the top
  scratch->fillAmount = 0.0f;
  scratch->raycastTarget = false;
  hud_->im_Scratch = scratch;
  hud_->spr_scratches = sprites_.scratches;

  BuildPlayArea();
  BuildObjective();
  BuildPause();
  BuildComplete();
  BuildFailed();
  BuildFade();
  BuildXRayPopup();  // above the fade: the popup stops time, and with it a fade still under way

  // This has to come last, since BuildScope and BuildPlayArea fill the three pieces copied here.
  // Without a controller they are still returned in the MissionHud, and the caller can assign
  // them.
  if (game::GameManager* gm = settings_.controller) {
    gm->im_Scope = out_.scopeImage;
    gm->mg_BtnReload = out_.btnReload;
    gm->mg_BtnXRay = out_.btnXRay;
  }
}

void HudBuilder::BuildScope() {
  // A square lens the height of the screen, with black bars out to the sides of wide screens.
  sc::GameObject* scope = &UiFactory::CreateRect("Scope", root_, UiPlacement::Fill())->gameObject();
  // The image stretches over the whole screen but keeps the picture's proportions, so a square
  // lens fits the shorter side and leaves the rest open for the bars.
  sc::UiImage* lens = UiFactory::CreateImage("ScopeLens", scope, UiPlacement::Fill(), Color::White(), sprites_.scope);
  lens->preserveAspect = true;
  lens->raycastTarget = false;
  for (bool left : {true, false}) {
    sc::UiImage* bar = UiFactory::CreateImage(left ? "ScopeLeft" : "ScopeRight", scope, UiPlacement::Fill(), Color::Black());
    bar->raycastTarget = false;
    sc::RectTransform* r = bar->rectTransform();
    // Each bar is anchored to its own half of the screen and then pulled back from the centre.
    // Stopping at 539 instead of 540 makes it overlap the lens by one unit, so no bright seam
    // shows between them. On a 1920-unit canvas each bar is 960 - 539 = 421 units wide.
    r->SetAnchors(left ? Vector2(0, 0) : Vector2(0.5f, 0), left ? Vector2(0.5f, 1) : Vector2(1, 1));
    // The lens is as wide as the screen is high: 540 units either side of the centre.
    if (left)
      r->SetOffsets({0, 0}, {-539, 0});
    else
      r->SetOffsets({539, 0}, {0, 0});
  }
  scope->SetActive(false);
  out_.scope = scope;
  out_.scopeImage = lens;
}

void HudBuilder::BuildCrosshair() {
  // Four white ticks around an open centre, each over a dark outline so it reads on sky and
  // ground alike. It takes no touches: a drag that starts on it still turns the view.
  constexpr float kGap = 14.0f, kLength = 30.0f, kWidth = 6.0f, kOutline = 3.0f;
  sc::GameObject* cross = &UiFactory::CreateRect("Crosshair", playArea_, UiPlacement::At(kCentre, {0, 0}, {120, 120}))->gameObject();
  // One unit direction per tick. It places the tick, and its x component tells whether the tick
  // lies flat or stands upright.
  const Vector2 arms[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (Vector2 dir : arms) {
    // Half the length is added to the gap because a tick is placed by its centre: 14 + 15 = 29, so
    // it runs from 14 to 44 units out.
    const Vector2 centre = dir * (kGap + kLength * 0.5f);
    const Vector2 size = dir.x != 0.0f ? Vector2(kLength, kWidth) : Vector2(kWidth, kLength);
    // The outline is created first so that the white tick is drawn over it. Growing the size by 6
    // in both directions leaves a dark border of 3 units on every side: a 30 by 6 tick gets a 36
    // by 12 outline.
    for (bool outline : {true, false}) {
      const Vector2 s = outline ? size + Vector2(2.0f * kOutline) : size;
      sc::UiImage* tick = UiFactory::CreateImage(outline ? "Outline" : "Tick", cross, UiPlacement::At(kCentre, centre, s),
                                                 outline ? Color(0, 0, 0, 0.6f) : Color::White());
      tick->raycastTarget = false;
    }
  }
  sc::UiImage* dot = UiFactory::CreateImage("Dot", cross, UiPlacement::At(kCentre, {0, 0}, {4, 4}), Color::White());
  dot->raycastTarget = false;
  // Starts hidden, like the scope; both are handed out through the MissionHud for whoever shows
  // them.
  cross->SetActive(false);
  out_.crosshair = cross;
}

void HudBuilder::BuildPlayArea() {
  game::PageAnimHandler* page = Page("PlayArea", false);
  // Set before anything else is built here, because the arrows, the tutorials and the cross-hair
  // all use playArea_ as their parent.
  playArea_ = &page->gameObject();
  hud_->mg_PlayArea = page;

  // Targets, top left.
  sc::UiImage* targets = Panel("TargetPanel", playArea_, UiPlacement::At({0, 1}, {200, -90}, {340, 130}));
  sc::GameObject* tp = &targets->gameObject();
  Label("Caption", tp, UiPlacement::At({0.5f, 1}, {0, -28}, {320, 40}), "TARGETS", 30.0f);
  hud_->Text_CurrentTargets = Label("Text_CurrentTargets", tp, UiPlacement::At(kCentre, {-70, -18}, {120, 70}), "0", 56.0f, kFigure);
  Label("Slash", tp, UiPlacement::At(kCentre, {0, -18}, {40, 70}), "/", 56.0f);
  hud_->Text_TtlTargets = Label("Text_TtlTargets", tp, UiPlacement::At(kCentre, {70, -18}, {120, 70}), "0", 56.0f);
  hud_->mg_TargetPanel = tp;

  // Pause, top right.
  NamedButton("Btn_Pause", playArea_, UiPlacement::At({1, 1}, {-95, -95}, {130, 130}), "II", kNeutral, true);

  // The aimed creature's name at the top, clear of the scope's centre; the shot name above it.
  sc::Text* aimed = Label("Text_DisplayName", playArea_, UiPlacement::At({0.5f, 1}, {0, -75}, {900, 70}), "", 46.0f, kFigure);
  aimed->bold = true;
  hud_->Text_DisplayName = aimed;
  sc::GameObject* shotHolder = &UiFactory::CreateRect("ShotName", playArea_, UiPlacement::At(kCentre, {0, 330}, {900, 100}))->gameObject();
  // The label fills its holder. The holder is 100 units high and centred 330 above the middle, so
  // its lower edge sits at 280, just outside the 260-unit radius kept clear around the scope's
  // centre.
  sc::Text* shot = Label("Text_ShotName", shotHolder, UiPlacement::At(kCentre, {0, 0}, {900, 100}), "", 72.0f, kHint);
  shot->bold = true;
  hud_->Text_ShotName = shot;

  // Fire, bottom right (left-handed: bottom left): held down, it keeps the mission controller firing.
  sc::UiImage* fireImg = UiFactory::CreateImage("Btn_Shoot", playArea_,
                                                ThumbAt(L::kFireCentre, {L::kFireSize, L::kFireSize}),
                                                kFire, sprites_.fireButton);
  // Pointer bindings report the press and the release separately, which holding the trigger needs;
  // a click would only tell that both had happened.
  auto* fire = fireImg->gameObject().AddComponent<sc::PointerBindings>();
  if (game::GameManager* gm = settings_.controller) {
    fire->onPress.Add(gm, "CheckFire", true);
    fire->onRelease.Add(gm, "CheckFire", false);
  } else {
    // The controller is looked up at the moment of the press, not while building, so it may be
    // created after the HUD or replaced later. If there is none, the press does nothing.
    fire->onPress.AddListener([](const sc::Value&) {
      if (game::GameManager* live = game::GameManager::_instance.get()) live->CheckFire(true);
    });
    // Looked up again on release, so the handler does not depend on the object that was found at
    // the press.
    fire->onRelease.AddListener([](const sc::Value&) {
      if (game::GameManager* live = game::GameManager::_instance.get()) live->CheckFire(false);
    });
  }
  out_.fire = fire;
  hud_->_gBtnShoot = &fireImg->gameObject();
  // The arrow's centre is 200 units above the button's. The button reaches 120 up and the arrow 48
  // down, which leaves 32 units between them.
  hud_->_gShootBtnTuto = Arrow("ShootBtnTuto", playArea_, ThumbCorner(), Thumb(L::kFireCentre + Vector2(0, 200)));
  // Under the slider, turned to point up the way the knob goes.
  hud_->_gZoomTuto = Arrow("ZoomTuto", playArea_, ThumbCorner(), Thumb(L::kSliderCentre - Vector2(0, L::kSliderSize.y * 0.5f + 60.0f)));
  // A half turn about the screen's depth axis makes the downward picture point up. The arrow's
  // centre lies at 610 - 220 - 60 = 330, so its tip ends 12 units below the slider.
  hud_->_gZoomTuto->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});

  // Zoom slider on the thumb's edge (sniper).
  sc::Slider* slider = UiFactory::CreateSlider("Slider", playArea_, ThumbAt(L::kSliderCentre, L::kSliderSize),
                                               sc::SliderDirection::BottomToTop);
  // The range is set before the value, and the value is set without notifying, so building the
  // slider counts as no zoom change.
  slider->minValue = 0.0f;
  slider->maxValue = L::kZoomMax;
  slider->SetValueWithoutNotify(0.0f);
  sc::GameObject* so = &slider->gameObject();
  // The parts created by the factory are found by their paths and restyled; a part that is not
  // found keeps its default look or is simply absent.
  if (auto* bg = so->transform().Find("Background")) {
    auto* img = bg->gameObject().GetComponent<sc::UiImage>();
    img->sprite = sprites_.panel;
    img->type = sc::UiImageType::Sliced;
    img->color = kPanel;
  }
  if (auto* fill = so->transform().Find("Fill Area/Fill")) {
    auto* img = fill->gameObject().GetComponent<sc::UiImage>();
    img->sprite = sprites_.panel;
    img->type = sc::UiImageType::Sliced;
    img->color = Color(0.95f, 0.78f, 0.25f, 0.75f);
  }
  if (auto* handle = so->transform().Find("Handle Slide Area/Handle")) handle->gameObject().GetComponent<sc::UiImage>()->sprite = sprites_.disc;
  Label("ZoomCaption", so, UiPlacement::At({0.5f, 1}, {0, 40}, {200, 50}), "ZOOM", 32.0f);
  // This one component serves both zoom controls: it sits on the slider's object, and the assault
  // toggle below calls it as well.
  auto* zoom = so->AddComponent<game::ZoomSlider>();
  zoom->MySlider = so;
  // Entering and leaving the slider are passed on as true and false, so the zoom component knows
  // when a pointer is over it.
  slider->onPointerEnter.Add(zoom, "SliderState", true);
  slider->onPointerExit.Add(zoom, "SliderState", false);
  out_.zoomSlider = slider;
  out_.zoom = zoom;
  hud_->mg_Slider = so;

  // Zoom toggle in the slider's place (assault).
  sc::Button* zoomBtn = UiFactory::CreateButton("Btn_Zoom", playArea_,
      ThumbAt(L::kZoomButtonCentre, {L::kZoomButtonSize, L::kZoomButtonSize}), "ZOOM", kNeutral);
  zoomBtn->gameObject().GetComponent<sc::UiImage>()->sprite = sprites_.disc;
  // Bound straight to the zoom component, which is why this button is not made with NamedButton:
  // its click does not pass through OnBtnClick.
  zoomBtn->onClick.Add(zoom, "Btn_Zoom");
  // The toggle starts hidden while the slider starts visible, so the two do not overlap in the
  // place they share.
  zoomBtn->gameObject().SetActive(false);
  hud_->mg_BtnZoom = &zoomBtn->gameObject();

  // X-ray button with its meter ring, left of the fire button; off until the level offers it.
  sc::Button* xray = NamedButton("Btn_XRay", playArea_, ThumbAt(L::kXRayCentre, {L::kXRaySize, L::kXRaySize}),
                                 "X-RAY", kXRay, true);
  sc::UiImage* meter = UiFactory::CreateImage("XRayMeter", &xray->gameObject(), UiPlacement::At(kCentre, {0, 0}, {L::kXRaySize + 36, L::kXRaySize + 36}),
                                              Color(0.45f, 0.95f, 1.0f, 1.0f), sprites_.ring);
  // The ring is 36 units larger than the button, so it shows 18 units beyond it all round. As a
  // child of the button it appears and disappears with it. It starts full and takes no touches.
  meter->type = sc::UiImageType::Filled;
  meter->fillMethod = sc::UiFillMethod::Radial360;
  meter->fillOrigin = 2;  // from the top
  meter->fillAmount = 1.0f;
  meter->raycastTarget = false;
  hud_->im_XRayFill = meter;
  xray->gameObject().SetActive(false);
  out_.btnXRay = &xray->gameObject();
  // Its parent is the play area and not the button, so it can be shown or hidden independently of
  // the button.
  hud_->mg_XRayTuto = Arrow("XRayTuto", playArea_, ThumbCorner(), Thumb(L::kXRayCentre + Vector2(0, 160)));

  // Reload and rounds above the fire button (assault); off until an assault rifle is armed.
  sc::Button* reload = NamedButton("Btn_AssaultReload", playArea_,
                                   ThumbAt(L::kReloadCentre, {L::kReloadSize, L::kReloadSize}),
                                   "RELOAD", kNeutral, true);
  // The round count hangs above the button as its child, so hiding the reload button hides the
  // count too. It is empty until something writes a number.
  hud_->Text_BulletCount = Label("Text_BulletCount", &reload->gameObject(), UiPlacement::At({0.5f, 1}, {0, 40}, {200, 60}),
                                 "", 44.0f, kFigure);
  reload->gameObject().SetActive(false);
  out_.btnReload = &reload->gameObject();

  BuildCrosshair();

  // Hints and tutorials, all off at the start.
  sc::UiImage* rot = Panel("ScreenRot", playArea_, UiPlacement::At({0.5f, 0}, {0, 170}, {760, 110}));
  Label("Text", &rot->gameObject(), UiPlacement::Fill(), "<   DRAG TO LOOK AROUND   >", 42.0f, kHint);
  // The hint asks for a drag, so its panel must not catch one that starts on it.
  rot->raycastTarget = false;
  rot->gameObject().SetActive(false);
  hud_->_gScreenRot = &rot->gameObject();
  // The position in this list matters: index 0 is the sniper tutorial and index 1 the assault one.
  // Their buttons carry different names, so the click handler can tell them apart.
  hud_->mg_Tuto = {Tutorial("SniperTuto", "Btn_SniperTuto",
                            "Slide ZOOM up to look through the scope.\nDrag the screen to aim.\nHold FIRE to shoot."),
                   Tutorial("AssaultTuto", "Btn_AssaultTuto",
                            "Drag the screen to aim.\nHold FIRE to shoot.\nTap RELOAD when the magazine runs dry.")};
}

void HudBuilder::BuildObjective() {
  game::PageAnimHandler* page = Page("Objective", true);
  hud_->mg_Objective = page;
  sc::UiImage* panel = Panel("Panel", &page->gameObject(), UiPlacement::At(kCentre, {0, 0}, {1100, 640}));
  sc::GameObject* p = &panel->gameObject();
  sc::Text* title = Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -70}, {1000, 90}), "OBJECTIVE", L::kTitleSize);
  title->bold = true;
  AddEffect(&title->gameObject(), Effect::Slide, 0.35f, 0.1f, Side::Up);
  // Starts empty; the level messages were handed to the same HUD component in Build.
  hud_->Text_Objective = Label("Text_Objective", p, UiPlacement::At(kCentre, {0, 40}, {980, 260}), "", 44.0f);
  sc::Text* wk = Label("WeakPointHint", p, UiPlacement::At(kCentre, {0, -130}, {980, 60}),
                       "Weak points glow orange: hit them to bring the beast down.", 34.0f, kHint);
  wk->gameObject().SetActive(false);
  hud_->mg_WKPt = &wk->gameObject();
  sc::Button* begin = NamedButton("Btn_Begin", p, UiPlacement::At({0.5f, 0}, {0, 90}, {400, 130}), "BEGIN", kGo);
  // The longer delay, 0.25 against 0.1 for the title, brings the button in after the heading has
  // begun to slide.
  AddEffect(&begin->gameObject(), Effect::Scale, 0.3f, 0.25f);
  begin->gameObject().AddComponent<game::ButtonHighLightScript>();
}

void HudBuilder::BuildXRayPopup() {
  // A plain dimmed image rather than a Page: it carries no tween, so it appears at full size as
  // soon as it is activated and needs no running clock.
  sc::GameObject* popup = &UiFactory::CreateImage("XRayPopup", root_, UiPlacement::Fill(), kDim)->gameObject();
  sc::UiImage* panel = Panel("Panel", popup, UiPlacement::At(kCentre, {0, 0}, {1000, 560}));
  sc::GameObject* p = &panel->gameObject();
  Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -70}, {900, 90}), "X-RAY SCOPE", L::kTitleSize, kXRay)->bold = true;
  Label("Body", p, UiPlacement::At(kCentre, {0, 30}, {900, 220}),
        "Your scope can see through flesh.\nTap X-RAY to show the brain, heart and lungs,\nthen aim for an organ.", 40.0f);
  NamedButton("Btn_ContinueXRay", p, UiPlacement::At({0.5f, 0}, {0, 85}, {420, 120}), "CONTINUE", kGo);
  popup->SetActive(false);
  hud_->_gXRayPopup = popup;
}

void HudBuilder::BuildPause() {
  // Built like the x-ray popup, without a page animation, so activating the object is enough to
  // show it.
  sc::GameObject* pause = &UiFactory::CreateImage("Pause", root_, UiPlacement::Fill(), kDim)->gameObject();
  sc::UiImage* panel = Panel("Panel", pause, UiPlacement::At(kCentre, {0, 0}, {760, 660}));
  sc::GameObject* p = &panel->gameObject();
  Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -75}, {700, 90}), "PAUSED", L::kTitleSize)->bold = true;
  NamedButton("Btn_Resume", p, UiPlacement::At(kCentre, {0, 70}, {460, 120}), "RESUME", kGo);
  // Named differently from the failed screen's retry button, so the handler can distinguish them.
  // Btn_Menu, in contrast, is used on three screens and sends the same string from each.
  NamedButton("Btn_PauseRetry", p, UiPlacement::At(kCentre, {0, -80}, {460, 120}), "RETRY", kWarn);
  NamedButton("Btn_Menu", p, UiPlacement::At(kCentre, {0, -230}, {460, 120}), "MENU", kNeutral);
  pause->SetActive(false);
  hud_->mg_Pause = pause;
}

void HudBuilder::BuildComplete() {
  game::PageAnimHandler* page = Page("LevelComplete", true);
  hud_->mg_LC = page;
  sc::UiImage* panel = Panel("Panel", &page->gameObject(), UiPlacement::At(kCentre, {0, 0}, {1200, 900}));
  sc::GameObject* p = &panel->gameObject();
  sc::Text* title = Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -70}, {1100, 90}), "MISSION COMPLETE", L::kTitleSize, kGo);
  title->bold = true;
  AddEffect(&title->gameObject(), Effect::Slide, 0.35f, 0.1f, Side::Up);
  // The shot rows are 65 units apart for labels 64 high, so they nearly touch without overlapping.
  // The step to the reward row is 80, which sets the two money rows apart from the counts.
  hud_->Text_Kills = Row(p, "Text_Kills", "Kills", 290);
  hud_->Text_BodyShots = Row(p, "Text_BodyShots", "Body shots", 225);
  hud_->Text_Headshots = Row(p, "Text_Headshots", "Head shots", 160);
  hud_->Text_Brainshots = Row(p, "Text_Brainshots", "Brain shots", 95);
  hud_->Text_HeartShots = Row(p, "Text_HeartShots", "Heart shots", 30);
  hud_->Text_Lungshots = Row(p, "Text_Lungshots", "Lung shots", -35);
  hud_->Text_LevelRewards = Row(p, "Text_LevelRewards", "Reward", -115);
  hud_->Text_TotalRewards = Row(p, "Text_TotalRewards", "Coins", -180);
  NamedButton("Btn_Menu", p, UiPlacement::At({0.5f, 0}, {-380, 100}, {320, 120}), "MENU", kNeutral);
  // The middle of three buttons: they cover -540 to -220, -170 to 170 and 220 to 540, with 50
  // units between neighbours and 60 to the panel's edges.
  sc::Button* dbl = NamedButton("Btn_DbleReward", p, UiPlacement::At({0.5f, 0}, {0, 100}, {340, 120}), "FREE COINS", kWarn);
  dbl->gameObject().AddComponent<game::ShowRewardedAdButton>();
  hud_->mg_BtnDbleReward = &dbl->gameObject();
  sc::Button* next = NamedButton("Btn_NextLevel", p, UiPlacement::At({0.5f, 0}, {380, 100}, {320, 120}), "NEXT", kGo);
  AddEffect(&next->gameObject(), Effect::Scale, 0.3f, 0.4f);
  next->gameObject().AddComponent<game::ButtonHighLightScript>();
}

void HudBuilder::BuildFailed() {
  game::PageAnimHandler* page = Page("LevelFailed", true);
  hud_->mg_LF = page;
  sc::UiImage* panel = Panel("Panel", &page->gameObject(), UiPlacement::At(kCentre, {0, 0}, {1100, 720}));
  sc::GameObject* p = &panel->gameObject();
  sc::Text* title = Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -70}, {1000, 90}), "MISSION FAILED", L::kTitleSize,
                          Color(0.95f, 0.3f, 0.25f, 1.0f));
  title->bold = true;
  AddEffect(&title->gameObject(), Effect::Slide, 0.35f, 0.1f, Side::Up);
  // This text is what the player reads if no more specific reason is written into the label.
  hud_->Text_LFReason = Label("Text_LFReason", p, UiPlacement::At(kCentre, {0, 130}, {980, 140}), "The hunt is over.", 42.0f);
  hud_->Text_LFRewards = Row(p, "Text_LFRewards", "Reward", 0);
  NamedButton("Btn_Menu", p, UiPlacement::At({0.5f, 0}, {-230, 100}, {360, 120}), "MENU", kNeutral);
  sc::Button* retry = NamedButton("Btn_LFRetry", p, UiPlacement::At({0.5f, 0}, {230, 100}, {360, 120}), "RETRY", kGo);
  AddEffect(&retry->gameObject(), Effect::Scale, 0.3f, 0.4f);
}

void HudBuilder::BuildFade() {
  // Starts fully transparent, so the screen is visible until the fade component changes it.
  sc::UiImage* fadeImage = UiFactory::CreateImage("FadeImage", root_, UiPlacement::Fill(), Color(0, 0, 0, 0));
  // A look, not a wall: a drag or the fire button pressed while the screen fades must still count
  // (a wave's arrival fades the screen just as the next charge comes on).
  fadeImage->raycastTarget = false;
  // The component lives on the canvas root and not on the image it controls, so switching the
  // image's object off does not disable the fade itself.
  out_.fade = root_->AddComponent<game::FadeInOut>();
  out_.fade->FadeImage = &fadeImage->gameObject();
}

}  // namespace

MissionHud BuildMissionHud(const MissionHudSettings& settings) {
  // Staged, so every field is wired before the first Awake; inside a prefab or a scene build this
  // nests in the caller's staging.
  sc::World& world = sc::World::current();
  world.BeginStaging();
  MissionHud out;
  // The builder is a temporary that keeps references to settings and out, both of which outlive
  // this statement. Build sets out.root early on, and EndStaging needs it next.
  HudBuilder(settings, out).Build();
  world.EndStaging(out.root);
  return out;
}

sc::Prefab MissionHudPrefab(MissionHudSettings settings) {
  // The lambda owns its copy of the settings, so the prefab can outlive the caller's. Every
  // instantiation runs the whole build again, which means an unset hand is read from the profile
  // at that moment and not when the prefab was made. The controller is kept as a plain pointer and
  // must still be alive then.
  return sc::Prefab("MissionHud", [settings = std::move(settings)] { return BuildMissionHud(settings).root; });
}

}  // namespace content
