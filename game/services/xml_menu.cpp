/*
 * Loads the promotion list, then fills the promotion panel and the mini-advert buttons from it.
 * Start runs LoadList, which hands the downloaded text to ProcessXML; that goes through the
 * entries in order and awaits each picture through FetchPicture. A shared byte budget is charged
 * before each download and corrected afterwards. The way out to the next scene is MoveOn, reached
 * directly when there is nothing to show and otherwise through closemenuad.
 */
#include "game/services/xml_menu.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/fetch_url_policy.h"
#include "engine/net/net_system.h"
#include "engine/platform/deployment_settings.h"
#include "engine/ui/sprite.h"
#include "game/services/ad_manager.h"
#include "game/services/promo_app.h"
#include "game/services/promo_list.h"

namespace game {

// closemenuad is started by name with Invoke below, so renaming it means changing this entry and
// those strings too.
SC_DEFINE_METHODS(XMLMenu, sc::Component, SC_METHOD(XMLMenu, closemenuad));

namespace {

// The sprite may be empty when its picture failed; the link is set all the same.
void SetupPromo(const sc::Ref<sc::GameObject>& button, sc::SpritePtr sprite, const std::string& link) {
  if (!button) return;
  if (auto* promo = button->GetComponent<PromoApp>()) promo->Setup(std::move(sprite), link);
}

// The size a button shows its picture at, within what a download may decode to; empty without one.
sc::ImageSize PictureSizeFor(const sc::Ref<sc::GameObject>& button, int maxSide) {
  // A missing button or PromoApp gives an empty size, which FetchPicture takes as a reason not to
  // download. Each side is capped on its own: with a limit of 1024, a 2000 by 500 button asks for
  // 1024 by 500.
  const PromoApp* promo = button ? button->GetComponent<PromoApp>() : nullptr;
  if (!promo) return {};
  const sc::ImageSize size = promo->PictureSize();
  return {std::min(size.width, maxSide), std::min(size.height, maxSide)};
}

// The list is optional: going on without it is one info line, and only a trace when no address is set.
void LogNoList(const std::string& link, std::string_view why) {
  if (link.empty())
    sc::Log::Debug("Promotions: no list address; going on without it");
  else
    sc::Log::Info("Promotions: the list at {} is unavailable (error: {}); going on without it", sc::UrlForLog(link),
                  sc::PrintableForLog(why));
}

}  // namespace

void XMLMenu::Awake() { _link = sc::DeploymentSettings::Get().promotionListUrl; }

void XMLMenu::Start() {
  // The budget is built here because _pictureBudgetBytes is a scene value, and it must exist
  // before LoadList asks for the first picture.
  _pictures = PromoPictureBudget(_pictureBudgetBytes);
  StartCoroutine(LoadList());
}

void XMLMenu::MoveOn() {
  if (AdManager* ads = AdManager::Instance()) {
    ads->Callnextscene();
  } else {
    sc::Log::Error("XMLMenu: no AdManager to go on to the next scene");
  }
}

sc::Routine XMLMenu::LoadList() {
  sc::WebRequestPtr req = sc::NetSystem::Current().GetText(_link);
  co_await sc::WaitUntil([&req] { return req->isDone(); });
  if (req->failed()) {
    LogNoList(_link, req->error().empty() ? "http error" : req->error());
    MoveOn();
    co_return;
  }
  co_await ProcessXML(req->text());
  sc::Log::Debug("Loading Menu Ad");
}

// The text is taken by value so that it belongs to the coroutine and does not depend on the
// request that delivered it.
sc::Routine XMLMenu::ProcessXML(std::string text) {
  const PromoList list = ReadPromoList(text, _maxEntries);
  text.clear();
  if (list.apps.empty()) {
    // Nothing would ever close the panel or go on: move on as on a failed request.
    LogNoList(_link, list.parsed ? "no app entry" : list.error);
    MoveOn();
    co_return;
  }
  if (list.truncated)
    sc::Log::Debug("Promotions: the list holds more than {} entries; the rest are not read", _maxEntries);
  const int maxSide = sc::NetSystem::Current().limits().maxImageSide;
  for (const PromoEntry& entry : list.apps) {
    // These settings are overwritten for each entry, so the last entry read decides what remains.
    // AdManager is looked up again on each pass because the awaits in between let other code run.
    if (AdManager* ads = AdManager::Instance()) {
      ads->Adsinpagesnum = entry.adsInPages;
      ads->miniadnum = entry.miniAd;
      ads->Ratelvlnum = ParseRateLevel(entry.rateLevel);
      ads->Ratetext = entry.rateText;
    }

    if (entry.showFlag == "1") {
      // The button comes first, hidden, so that its picture is fetched at the size it shows.
      sc::Ref<sc::GameObject> button;
      if (_promoButton && _parent) button = sc::Instantiate(_promoButton, &_parent->transform());
      SetActive(button, false);
      Picture picture;
      // The result is written through a pointer into this coroutine's frame, which stays alive
      // because it is suspended until FetchPicture ends.
      co_await FetchPicture(entry.promotion.image, PictureSizeFor(button, maxSide), "promo", &picture);
      if (!picture.sprite) {
        sc::Log::Debug("error: promotion picture {}: {}", sc::UrlForLog(entry.promotion.image),
                       sc::PrintableForLog(picture.error));
        // The panel still opens below without a picture, but this timer closes it even if nobody
        // presses the close button.
        Invoke("closemenuad", kCloseDelaySeconds);
      }
      // Started without awaiting, so the close button's delay runs while the mini pictures are
      // still being fetched.
      StartCoroutine(CallClosebutton());
      SetActive(_menuadd, true);
      SetActive(button, true);
      SetupPromo(button, picture.sprite, entry.promotion.link);
    } else {
      Invoke("closemenuad", kCloseDelaySeconds);
    }

    std::array<sc::Ref<sc::GameObject>, 3> minis;
    if (AdManager* ads = AdManager::Instance()) minis = {ads->MiniadButton1, ads->MiniadButton2, ads->MiniadButton3};
    std::array<Picture, 3> pictures;
    for (size_t k = 0; k < pictures.size(); ++k) {
      co_await FetchPicture(entry.moreGames[k].image, PictureSizeFor(minis[k], maxSide), "moregames", &pictures[k]);
      if (!pictures[k].sprite) sc::Log::Debug("isNetworkError: {}", sc::PrintableForLog(pictures[k].error));
    }
    // The buttons change only after all three fetches have ended. The old picture's bytes are
    // released after its replacement is set, so during the fetches the budget holds both.
    for (size_t k = 0; k < pictures.size(); ++k) {
      SetupPromo(minis[k], pictures[k].sprite, entry.moreGames[k].link);
      _pictures.Release(_miniBytes[k]);  // the previous entry's picture is let go
      _miniBytes[k] = pictures[k].bytes;
    }
  }
}

sc::Routine XMLMenu::FetchPicture(std::string url, sc::ImageSize size, const char* name, Picture* out) {
  if (size.empty()) {
    out->error = "no button to show it";
    co_return;
  }
  // The decoded size is not known before the download, so the full size is reserved at four bytes
  // per pixel: 256 by 128 reserves 131072 bytes.
  const size_t most = static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4;
  if (!_pictures.Reserve(most)) {
    if (_pictures.refusals() == 1)
      sc::Log::Debug("Promotions: pictures over the budget of {} bytes are not fetched", _pictures.capacity());
    out->error = "over the picture budget";
    co_return;
  }
  sc::WebRequestPtr pic = sc::NetSystem::Current().GetImage(std::move(url), size);
  co_await sc::WaitUntil([&pic] { return pic->isDone(); });
  if (pic->failed()) {
    // No picture is kept, so the whole reservation goes back.
    _pictures.Release(most);
    out->error = pic->error();
    co_return;
  }
  out->bytes = pic->image()->rgba.size();
  // Gives back what the picture did not use: 131072 reserved and 65536 decoded releases 65536. The
  // min keeps the unsigned subtraction from wrapping if the picture is larger than the
  // reservation.
  _pictures.Release(most - std::min(most, out->bytes));
  out->sprite = sc::MakeSprite(pic->image(), name);
}

sc::Routine XMLMenu::CallClosebutton() {
  co_await sc::Wait(kCloseDelaySeconds);
  SetActive(_closemenuadbutton, true);
}

void XMLMenu::closemenuad() {
  SetActive(_menuadd, false);
  MoveOn();
}

}  // namespace game
