/*
 * Wraps pugixml: Parse builds a tree that the returned document shares with its copies, Select
 * runs XPath over it, and InnerText and ChildNodes work on whatever node they are handed. Nodes
 * are plain handles into the tree, so they must not be used once the last XmlDocument sharing it
 * is gone.
 */
#include "engine/net/xml_document.h"

#include <fmt/format.h>

#include <exception>

#include "engine/core/log.h"

namespace sc {

XmlDocument XmlDocument::Parse(std::string_view text) {
  XmlDocument out;
  auto doc = std::make_shared<pugi::xml_document>();
  const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), pugi::parse_default);
  // On failure doc_ stays null, which is what ok() tests, so a partly parsed tree is not exposed.
  if (!result) {
    out.error_ = fmt::format("XML parse error at offset {}: {}", result.offset, result.description());
    return out;
  }
  out.doc_ = std::move(doc);
  return out;
}

std::vector<pugi::xml_node> XmlDocument::Select(const char* xpath) const {
  std::vector<pugi::xml_node> nodes;
  if (!doc_) return nodes;
  try {
    const pugi::xpath_query query(xpath);
    for (const pugi::xpath_node& n : query.evaluate_node_set(*doc_)) {
      // An XPath match can be an attribute; node() is then null and the match is dropped.
      if (n.node()) nodes.push_back(n.node());
    }
  } catch (const std::exception& e) {  // pugi::xpath_exception, or out of memory
    Log::Warning("XML: bad XPath '{}': {}", xpath, e.what());
    nodes.clear();
  }
  return nodes;
}

std::string XmlDocument::InnerText(pugi::xml_node node) {
  std::string out;
  if (!node) return out;
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
  // Iterative walk: deeply nested input cannot exhaust the stack.
  pugi::xml_node cur = node.first_child();
  while (cur) {
    if (cur.type() == pugi::node_pcdata || cur.type() == pugi::node_cdata) out += cur.value();
    if (cur.first_child()) {
      cur = cur.first_child();
      continue;
    }
    while (cur && cur != node && !cur.next_sibling()) cur = cur.parent();
    // Climbing back to `node` ends the walk, so the siblings of `node` itself are not read.
    if (!cur || cur == node) break;
    cur = cur.next_sibling();
  }
  return out;
}

std::vector<pugi::xml_node> XmlDocument::ChildNodes(pugi::xml_node parent, size_t maxCount) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node n = parent.first_child(); n && out.size() < maxCount; n = n.next_sibling()) out.push_back(n);
  return out;
}

}  // namespace sc
