#include "engine/platform/json_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace sc {
namespace {

using json = nlohmann::json;

constexpr size_t kMaxKeyInPath = 40;  // longer keys are cut in fault messages
constexpr size_t kMaxPath = 64;       // and longer paths (deep nesting) after this many characters
constexpr int kNumberOverflow = 406;  // nlohmann-json's out_of_range id for 1e400

bool Blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

bool PrintableAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// nlohmann-json's reason without the text it last read: "syntax error while parsing value -
// invalid string: ill-formed UTF-8 byte; last read: '...'" gives "invalid string: ill-formed UTF-8 byte".
std::string Reason(const json::exception& e) {
  const std::string_view what = e.what();
  const size_t dash = what.find(" - ");
  if (dash == std::string_view::npos) return {};
  std::string_view reason = what.substr(dash + 3);
  reason = reason.substr(0, reason.find(';'));
  return PrintableAscii(reason) ? std::string(reason) : std::string();
}

// Builds the document as nlohmann-json's own parser would, but refuses nesting beyond a depth and
// remembers where it is, so a fault can name its place.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(int maxDepth) : maxDepth_(static_cast<size_t>(std::max(maxDepth, 1))) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(json::number_integer_t v) { return Put(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
  bool number_float(json::number_float_t v, const json::string_t&) { return Put(v); }
  bool string(json::string_t& v) { return Put(std::move(v)); }
  bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool key(json::string_t& k) {
    open_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t byte, const std::string& token, const json::exception& e) {
    if (e.id == kNumberOverflow) {
      const bool plain = std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
      });
      Fault(fmt::format("number {}is out of range (byte {})", plain ? token + " " : "", byte));
    } else {
      const std::string reason = Reason(e);
      Fault(fmt::format("not valid JSON{}{} (byte {})", reason.empty() ? "" : ": ", reason, byte));
    }
    return false;
  }

  json& document() { return root_; }
  const std::string& error() const { return error_; }

 private:
  struct Frame {
    json* node;
    std::string key;  // the member being read, in an object
  };

  bool Put(json value) {
    Place(std::move(value));
    return true;
  }

  json* Place(json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& top = open_.back();
    if (top.node->is_array()) {
      top.node->push_back(std::move(value));
      return &top.node->back();
    }
    json& slot = (*top.node)[top.key];
    slot = std::move(value);
    return &slot;
  }

  bool Open(json container) {
    if (open_.size() >= maxDepth_) {
      Fault(fmt::format("nested deeper than {} levels", maxDepth_));
      return false;
    }
    // The open containers are the last entries of their parents: adding to a parent only happens
    // once its child is closed, so these pointers stay valid.
    open_.push_back({Place(std::move(container)), {}});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  // "levels[0].creatures[1].health": the value being read when the fault was found.
  std::string Path() const {
    std::string path;
    for (size_t i = 0; i < open_.size(); ++i) {
      const Frame& f = open_[i];
      if (f.node->is_array()) {
        const size_t size = f.node->size();
        path += fmt::format("[{}]", i + 1 < open_.size() && size > 0 ? size - 1 : size);
      } else if (!f.key.empty()) {
        if (!path.empty()) path += '.';
        path += f.key.size() > kMaxKeyInPath ? f.key.substr(0, kMaxKeyInPath) + "..." : f.key;
      }
    }
    return path;
  }

  void Fault(const std::string& what) {
    std::string path = Path();
    if (path.size() > kMaxPath) path = path.substr(0, kMaxPath) + "...";
    error_ = path.empty() ? what : path + ": " + what;
  }

  size_t maxDepth_;
  json root_;
  std::vector<Frame> open_;
  std::string error_;
};

}  // namespace

JsonParse ParseJson(std::string_view text, int maxDepth) {
  JsonParse out;
  if (Blank(text)) {
    out.error = "empty: no JSON document";
    return out;
  }
  try {
    DocumentBuilder builder(maxDepth);
    if (json::sax_parse(text.begin(), text.end(), &builder)) {
      out.doc = std::move(builder.document());
      return out;
    }
    out.error = builder.error().empty() ? "not valid JSON" : builder.error();
  } catch (const std::exception& e) {
    out.error = fmt::format("could not be parsed ({})", e.what());
  }
  return out;
}

}  // namespace sc
