/*
 * Turns the list's XML text into PromoEntry records: ReadPromoList parses and selects the
 * elements, and ReadEntry assigns their children to fields by position. Text that does not parse
 * gives an empty list with the parser's message, while a document without matching elements counts
 * as parsed. The rate level stays text in the record; ParseRateLevel converts it when a caller
 * asks.
 */
#include "game/services/promo_list.h"

#include <algorithm>
#include <charconv>

#include "engine/net/xml_document.h"

namespace game {
namespace {

PromoEntry ReadEntry(pugi::xml_node app) {
  std::array<std::string, PromoEntry::kFieldCount> f;
  const auto nodes = sc::XmlDocument::ChildNodes(app, PromoEntry::kFieldCount);
  for (size_t i = 0; i < nodes.size(); ++i) f[i] = sc::XmlDocument::InnerText(nodes[i]);

  PromoEntry e;
  e.promotion = {f[0], f[1]};
  e.showFlag = f[2];
  e.rateLevel = f[3];
  e.rateText = f[4];
  e.adsInPages = f[5];
  e.miniAd = f[6];
  // Pairs follow one another from index 7: k = 0 reads f[7] and f[8], k = 2 reads f[11] and f[12],
  // the last of the 13 fields. A longer moreGames needs a larger kFieldCount, or this reads past
  // the array.
  for (size_t k = 0; k < e.moreGames.size(); ++k) e.moreGames[k] = {f[7 + 2 * k], f[8 + 2 * k]};
  return e;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

PromoList ReadPromoList(std::string_view text, size_t maxEntries) {
  PromoList out;
  const sc::XmlDocument doc = sc::XmlDocument::Parse(text);
  if (!doc.ok()) {
    out.error = doc.error();
    return out;
  }
  out.parsed = true;
  const std::vector<pugi::xml_node> apps = doc.Select("//apps/app");
  out.truncated = apps.size() > maxEntries;
  const size_t count = std::min(apps.size(), maxEntries);
  out.apps.reserve(count);
  for (size_t i = 0; i < count; ++i) out.apps.push_back(ReadEntry(apps[i]));
  return out;
}

int ParseRateLevel(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus, so the plus is removed here. A second sign
  // is refused, as "+-5" would otherwise read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return 0;
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must reach the end of the text, so "12a" gives 0, not 12. Empty text fails in
  // from_chars and gives 0 too.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace game
