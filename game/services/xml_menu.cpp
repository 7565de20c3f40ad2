#include "game/services/xml_menu.h"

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

SC_DEFINE_METHODS(XMLMenu, sc::Component, SC_METHOD(XMLMenu, closemenuad));

namespace {

void SetupPromo(const sc::Ref<sc::GameObject>& button, sc::SpritePtr sprite, const std::string& link) {
  if (!button) return;
  if (auto* promo = button->GetComponent<PromoApp>()) promo->Setup(std::move(sprite), link);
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

void XMLMenu::Start() { StartCoroutine(LoadList()); }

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

sc::Routine XMLMenu::ProcessXML(std::string text) {
  const PromoList list = ReadPromoList(text);
  text.clear();
  if (list.apps.empty()) {
    // Nothing would ever close the panel or go on: move on as on a failed request.
    LogNoList(_link, list.parsed ? "no app entry" : list.error);
    MoveOn();
    co_return;
  }
  sc::NetSystem& net = sc::NetSystem::Current();
  for (const PromoEntry& entry : list.apps) {
    if (AdManager* ads = AdManager::Instance()) {
      ads->Adsinpagesnum = entry.adsInPages;
      ads->miniadnum = entry.miniAd;
      ads->Ratelvlnum = ParseRateLevel(entry.rateLevel);
      ads->Ratetext = entry.rateText;
    }

    if (entry.showFlag == "1") {
      sc::SpritePtr sprite;
      sc::WebRequestPtr pic = net.GetImage(entry.promotion.image);
      co_await sc::WaitUntil([&pic] { return pic->isDone(); });
      if (pic->failed()) {
        sc::Log::Debug("error: promotion picture {}: {}", sc::UrlForLog(entry.promotion.image),
                       sc::PrintableForLog(pic->error()));
        Invoke("closemenuad", kCloseDelaySeconds);
      } else {
        sprite = sc::MakeSprite(pic->image(), "promo");
      }
      StartCoroutine(CallClosebutton());
      SetActive(_menuadd, true);
      if (_promoButton && _parent) {
        sc::GameObject* button = sc::Instantiate(_promoButton, &_parent->transform());
        SetupPromo(button, sprite, entry.promotion.link);
      }
    } else {
      Invoke("closemenuad", kCloseDelaySeconds);
    }

    std::array<sc::SpritePtr, 3> sprites;
    for (size_t k = 0; k < sprites.size(); ++k) {
      sc::WebRequestPtr pic = net.GetImage(entry.moreGames[k].image);
      co_await sc::WaitUntil([&pic] { return pic->isDone(); });
      if (pic->failed()) {
        sc::Log::Debug("isNetworkError: {}", sc::PrintableForLog(pic->error()));
      } else {
        sprites[k] = sc::MakeSprite(pic->image(), "moregames");
      }
    }
    if (AdManager* ads = AdManager::Instance()) {
      SetupPromo(ads->MiniadButton1, sprites[0], entry.moreGames[0].link);
      SetupPromo(ads->MiniadButton2, sprites[1], entry.moreGames[1].link);
      SetupPromo(ads->MiniadButton3, sprites[2], entry.moreGames[2].link);
    }
  }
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
