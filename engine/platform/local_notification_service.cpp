/*
 * Keeps notification channels and pending notifications in memory and mirrors them to storage as
 * one JSON text. A change rewrites the whole text through SaveState, and LoadState rebuilds both
 * lists from it, checking each entry again. CheckDue drops or moves on what has fallen due and
 * hands copies to Show. pending_ stays sorted by id with no id twice, which the lower_bound
 * searches rely on.
 */
#include "engine/platform/local_notification_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/log_text.h"

namespace sc {
namespace {

using json = nlohmann::json;
constexpr size_t kMaxShownKept = 64;
constexpr size_t kMaxChannelText = 200;

int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Cuts to at most maxBytes without splitting a UTF-8 sequence.
std::string Cut(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // text[n] is the first byte left out; while it is a continuation byte (10xxxxxx) the cut would
  // fall inside a character, so it moves back. With maxBytes 200 and a two-byte character at 199
  // and 200, n ends at 199 and the whole character is dropped.
  size_t n = maxBytes;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return std::string(text.substr(0, n));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  // The limit is tested by subtracting b, which cannot overflow for the sign at hand, whereas a +
  // b could. A huge delay thus stops at the largest time instead of wrapping into the past and
  // firing at once.
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
  if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
  return a + b;
}

bool GetString(const json& o, const char* key, std::string& out, size_t maxBytes) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return false;
  out = Cut(it->get_ref<const std::string&>(), maxBytes);
  return true;
}

bool GetInt(const json& o, const char* key, int64_t& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer()) return false;
  out = it->get<int64_t>();
  return true;
}

// False means present but of the wrong type; an absent key leaves `out` at the value it had.
bool GetBool(const json& o, const char* key, bool& out) {
  auto it = o.find(key);
  if (it == o.end()) return true;  // optional
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

}  // namespace

LocalNotificationService::LocalNotificationService(World& /*world*/)
    : storage_(std::make_unique<ProfileNotificationStorage>()) {
  LoadState();
}

LocalNotificationService& LocalNotificationService::Current() {
  return World::current().Service<LocalNotificationService>();
}

void LocalNotificationService::SetStorage(std::unique_ptr<NotificationStorage> storage) {
  // The new storage's content replaces both lists; what was in memory is not copied to it. A null
  // storage leaves the lists empty and makes SaveState do nothing.
  storage_ = std::move(storage);
  LoadState();
}

int64_t LocalNotificationService::Now() const { return clock_ ? clock_() : SystemNow(); }

bool LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
  // An over-long id is refused, not cut like the name, since a cut id would no longer match the
  // one callers pass.
  if (channel.id.empty() || channel.id.size() > kMaxChannelText) {
    Log::Warning("Notifications: a channel needs an identifier of 1 to {} characters", kMaxChannelText);
    return false;
  }
  NotificationChannel c = channel;
  c.name = Cut(c.name, kMaxChannelText);
  c.description = Cut(c.description, kMaxChannelText);
  c.importance = std::clamp(c.importance, 0, 4);
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& x) { return x.id == c.id; });
  if (it != channels_.end()) {
    *it = std::move(c);
  } else if (channels_.size() >= kMaxChannels) {
    Log::Warning("Notifications: too many channels; '{}' not registered", PrintableForLog(c.id));
    return false;
  } else {
    channels_.push_back(std::move(c));
  }
  SaveState();
  return true;
}

void LocalNotificationService::DeleteChannel(std::string_view id) {
  // A device delivers a notification when its time comes; deleting the channel cannot take that
  // back, so what is already due (one that fell due while the game was closed) is shown first.
  CheckDue();
  // Counted after CheckDue, which saves its own changes, so storage is written again only if the
  // deletion itself removed something.
  const size_t before = channels_.size() + pending_.size();
  std::erase_if(channels_, [&](const auto& c) { return c.id == id; });
  std::erase_if(pending_, [&](const auto& n) { return n.channelId == id; });
  if (channels_.size() + pending_.size() != before) SaveState();
}

const NotificationChannel* LocalNotificationService::FindChannel(std::string_view id) const {
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == id; });
  return it == channels_.end() ? nullptr : &*it;
}

bool LocalNotificationService::ScheduleAt(std::string_view channelId, int id, std::string_view title,
                                          std::string_view text, int64_t fireTime, int64_t repeatSeconds) {
  if (!FindChannel(channelId)) {
    Log::Warning("Notifications: channel '{}' is not registered; notification {} not scheduled",
                 PrintableForLog(channelId), id);
    return false;
  }
  ScheduledNotification n;
  n.id = id;
  n.channelId = std::string(channelId);
  n.title = Cut(title, kMaxTitle);
  n.text = Cut(text, kMaxText);
  n.fireTime = fireTime;
  n.repeatSeconds = std::max<int64_t>(0, repeatSeconds);

  // Finds either the entry with this id, which is replaced even when the list is full, or the
  // place where inserting keeps the order by id.
  auto it = std::lower_bound(pending_.begin(), pending_.end(), id, [](const auto& p, int v) { return p.id < v; });
  if (it != pending_.end() && it->id == id) {
    *it = std::move(n);
  } else if (pending_.size() >= kMaxPending) {
    Log::Warning("Notifications: {} already pending; notification {} not scheduled", kMaxPending, id);
    return false;
  } else {
    pending_.insert(it, std::move(n));
  }
  SaveState();
  return true;
}

bool LocalNotificationService::ScheduleIn(std::string_view channelId, int id, std::string_view title,
                                          std::string_view text, int64_t secondsFromNow, int64_t repeatSeconds) {
  return ScheduleAt(channelId, id, title, text, SaturatingAdd(Now(), secondsFromNow), repeatSeconds);
}

bool LocalNotificationService::Cancel(int id) {
  const size_t before = pending_.size();
  std::erase_if(pending_, [id](const auto& n) { return n.id == id; });
  if (pending_.size() == before) return false;
  SaveState();
  return true;
}

void LocalNotificationService::CancelAll() {
  if (pending_.empty()) return;
  pending_.clear();
  SaveState();
}

int LocalNotificationService::CheckDue() {
  if (pending_.empty()) return 0;
  const int64_t now = Now();
  std::vector<ScheduledNotification> due;
  for (auto& n : pending_) {
    if (n.fireTime > now) continue;
    // Copied before fireTime moves, so the display gets the time it was due.
    due.push_back(n);
    if (n.repeatSeconds > 0) {
      // Skips the missed periods in one step, so a long absence gives one notification. With
      // fireTime 100, repeat 60 and now 250: 150 / 60 + 1 = 3 periods, next time 280. The + 1 puts
      // it after now even when a period ends exactly at now.
      const int64_t periods = (now - n.fireTime) / n.repeatSeconds + 1;
      // The product is formed only when it fits in 64 bits; otherwise the largest value is added,
      // and the sum saturates.
      n.fireTime = SaturatingAdd(n.fireTime, periods > std::numeric_limits<int64_t>::max() / n.repeatSeconds
                                                 ? std::numeric_limits<int64_t>::max()
                                                 : periods * n.repeatSeconds);
    }
  }
  if (due.empty()) return 0;
  std::erase_if(pending_, [now](const auto& n) { return n.fireTime <= now; });
  // Saved before anything is shown, so that once stored, a stop during the display does not bring
  // the same notification back at the next start. The display may schedule or cancel from its
  // callback, because the loop runs over local copies and not over pending_.
  SaveState();
  for (const auto& n : due) Show(n);
  return static_cast<int>(due.size());
}

void LocalNotificationService::Show(const ScheduledNotification& n) {
  Log::Info("Notification [{}] {}: {}", PrintableForLog(n.channelId), PrintableForLog(n.title, kMaxTitle),
            PrintableForLog(n.text, kMaxText));
  if (shown_.size() >= kMaxShownKept) shown_.erase(shown_.begin());
  shown_.push_back(n);
  if (display_) display_(n);
}

void LocalNotificationService::LoadState() {
  channels_.clear();
  pending_.clear();
  const std::string text = storage_ ? storage_->Read() : std::string();
  if (text.empty()) return;
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Warning("Notifications: stored reminders are unreadable; starting with none");
    return;
  }
  int skipped = 0;
  // Channels are read before pending entries, which are accepted only if FindChannel knows their
  // channel.
  if (auto it = root.find("channels"); it != root.end() && it->is_array()) {
    for (const json& c : *it) {
      NotificationChannel ch;
      int64_t importance = 3;
      // Id, name, description and importance must be present; the flags may be absent. FindChannel
      // refuses a repeated id, so the first entry with it wins.
      if (!c.is_object() || !GetString(c, "id", ch.id, kMaxChannelText) || ch.id.empty() ||
          !GetString(c, "name", ch.name, kMaxChannelText) ||
          !GetString(c, "description", ch.description, kMaxChannelText) ||
          !GetInt(c, "importance", importance) || !GetBool(c, "bypassDnd", ch.canBypassDnd) ||
          !GetBool(c, "badge", ch.canShowBadge) || !GetBool(c, "lights", ch.enableLights) ||
          !GetBool(c, "vibration", ch.enableVibration) || FindChannel(ch.id) || channels_.size() >= kMaxChannels) {
        ++skipped;
        continue;
      }
      ch.importance = static_cast<int>(std::clamp<int64_t>(importance, 0, 4));
      channels_.push_back(std::move(ch));
    }
  }
  if (auto it = root.find("pending"); it != root.end() && it->is_array()) {
    for (const json& p : *it) {
      ScheduledNotification n;
      int64_t id = 0;
      // The id is checked against the int range while still 64 bits wide, since the cast below
      // would change a larger one.
      if (!p.is_object() || !GetInt(p, "id", id) || id < std::numeric_limits<int>::min() ||
          id > std::numeric_limits<int>::max() || !GetString(p, "channel", n.channelId, kMaxChannelText) ||
          !GetString(p, "title", n.title, kMaxTitle) || !GetString(p, "text", n.text, kMaxText) ||
          !GetInt(p, "fireTime", n.fireTime) || !GetInt(p, "repeat", n.repeatSeconds) || !FindChannel(n.channelId) ||
          pending_.size() >= kMaxPending) {
        ++skipped;
        continue;
      }
      n.id = static_cast<int>(id);
      n.repeatSeconds = std::max<int64_t>(0, n.repeatSeconds);
      auto at = std::lower_bound(pending_.begin(), pending_.end(), n.id, [](const auto& x, int v) { return x.id < v; });
      // Here the earlier entry wins, whereas ScheduleAt lets the later one replace it.
      if (at != pending_.end() && at->id == n.id) {
        ++skipped;
        continue;
      }
      pending_.insert(at, std::move(n));
    }
  }
  // The count includes duplicates and entries over the limits. They stay in storage until the next
  // SaveState overwrites it.
  if (skipped > 0) Log::Warning("Notifications: skipped {} unreadable stored entries", skipped);
}

void LocalNotificationService::SaveState() {
  if (!storage_) return;
  json channels = json::array();
  // The keys written here and for pending must match those LoadState reads, or entries are skipped
  // and flags fall back to their defaults.
  for (const auto& c : channels_) {
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"description", c.description},
                        {"importance", c.importance},
                        {"bypassDnd", c.canBypassDnd},
                        {"badge", c.canShowBadge},
                        {"lights", c.enableLights},
                        {"vibration", c.enableVibration}});
  }
  json pending = json::array();
  for (const auto& n : pending_) {
    pending.push_back({{"id", n.id},
                       {"channel", n.channelId},
                       {"title", n.title},
                       {"text", n.text},
                       {"fireTime", n.fireTime},
                       {"repeat", n.repeatSeconds}});
  }
  const json root = {{"version", 1}, {"channels", std::move(channels)}, {"pending", std::move(pending)}};
  // Invalid UTF-8 in a title or text is replaced rather than thrown on.
  if (!storage_->Write(root.dump(-1, ' ', false, json::error_handler_t::replace))) {
    // The lists in memory remain, and the next change writes them whole again.
    Log::Warning("Notifications: pending reminders could not be stored");
  }
}

}  // namespace sc
