#pragma once
// A parsed XML document with XPath selection (pugixml). pugixml expands only the predefined and
// numeric character entities: a DOCTYPE cannot pull in external files or define entities.
//
//   XmlDocument doc = XmlDocument::Parse(req->text());
//   if (!doc.ok()) Log::Info("promotion list: {}", PrintableForLog(doc.error()));
//   for (pugi::xml_node app : doc.Select("//apps/app")) ...
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class XmlDocument {
 public:
  XmlDocument() = default;

  static XmlDocument Parse(std::string_view text);

  bool ok() const { return doc_ != nullptr; }
  // The parser's message with its byte offset; empty when ok().
  const std::string& error() const { return error_; }
  // The document node (empty when not ok()).
  pugi::xml_node root() const { return doc_ ? doc_->root() : pugi::xml_node(); }

  // Nodes matching an XPath expression, in document order. A bad expression logs a warning and
  // gives no nodes.
  std::vector<pugi::xml_node> Select(const char* xpath) const;

  // The concatenated text of every text and CDATA node below `node` (or its own value when it is
  // a text node itself).
  static std::string InnerText(pugi::xml_node node);
  // The first child node of `parent` and its following siblings, at most maxCount of them.
  static std::vector<pugi::xml_node> ChildNodes(pugi::xml_node parent, size_t maxCount);

 private:
  std::shared_ptr<pugi::xml_document> doc_;  // shared so documents copy cheaply
  std::string error_;
};

}  // namespace sc
