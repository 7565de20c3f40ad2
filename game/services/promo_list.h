#pragma once
// Reading the cross-promotion list: the "//apps/app" elements in document order, at most as many
// as the caller will use, each one's first 13 child nodes read by position as inner text (names
// are not examined). Positions an element lacks read as empty text.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct PromoLink {
  std::string link;   // address opened by the button
  std::string image;  // address of its picture
};

struct PromoEntry {
  PromoLink promotion;         // positions 1, 2
  std::string showFlag;        // 3: "1" shows the promotion panel
  std::string rateLevel;       // 4: decimal integer
  std::string rateText;        // 5
  std::string adsInPages;      // 6
  std::string miniAd;          // 7
  std::array<PromoLink, 3> moreGames;  // 8 to 13, link then picture for each mini-advert button

  static constexpr size_t kFieldCount = 13;
};

struct PromoList {
  bool parsed = false;
  std::string error;  // the parser's message when !parsed
  std::vector<PromoEntry> apps;
  bool truncated = false;  // the document held more entries than were read
};

PromoList ReadPromoList(std::string_view text, size_t maxEntries);

// A decimal integer with optional sign and surrounding white space; 0 for anything else
// (including values beyond 32 bits).
int ParseRateLevel(std::string_view text);

}  // namespace game
