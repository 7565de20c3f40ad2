/*
 * Feeds short XML strings to XmlDocument::Parse and checks what Select, ChildNodes and InnerText
 * give back. The path is the same in each test: parse, consult ok() and error(), select nodes with
 * an XPath expression, then read text from their children. The cases cover node order and count
 * limits, input that does not parse, a malformed expression, and entities declared in a DOCTYPE.
 */
#include "engine/net/xml_document.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace sc {
namespace {

TEST(XmlDocument, SelectsAppsAndReadsChildNodesInOrder) {
  const char* text = R"(<?xml version="1.0"?>
<root><apps>
  <app><link>https://a.example/x</link><img>https://a.example/i.png</img><show>1</show><rate><b>3</b></rate></app>
  <app><link><![CDATA[https://b.example/?a=1&b=2]]></link></app>
</apps><app><link>not under apps</link></app></root>)";
  XmlDocument doc = XmlDocument::Parse(text);
  ASSERT_TRUE(doc.ok()) << doc.error();
  const auto apps = doc.Select("//apps/app");
  // The third app element sits directly under root, so a search that ignored the apps parent would
  // give 3.
  ASSERT_EQ(apps.size(), 2u);

  const auto fields = XmlDocument::ChildNodes(apps[0], 13);
  // The second argument is an upper limit: 13 with four children gives four, and 2 further down
  // gives two.
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(XmlDocument::InnerText(fields[0]), "https://a.example/x");
  EXPECT_EQ(XmlDocument::InnerText(fields[2]), "1");
  EXPECT_EQ(XmlDocument::InnerText(fields[3]), "3");  // text of nested elements is included
  EXPECT_EQ(XmlDocument::ChildNodes(apps[0], 2).size(), 2u);
  EXPECT_EQ(XmlDocument::InnerText(XmlDocument::ChildNodes(apps[1], 13)[0]), "https://b.example/?a=1&b=2");
}

TEST(XmlDocument, BadInputGivesAnErrorOrNoNodes) {
  for (const char* text : {"", "<apps><app></apps>", "not xml at all <"}) {
    XmlDocument doc = XmlDocument::Parse(text);
    EXPECT_FALSE(doc.ok()) << text;
    EXPECT_FALSE(doc.error().empty()) << text;
    EXPECT_TRUE(doc.Select("//apps/app").empty());
  }
  // This document parses and holds a matching node, so the empty result below can only come from
  // the broken expression.
  XmlDocument doc = XmlDocument::Parse("<apps><app/></apps>");
  LogCapture log;
  EXPECT_TRUE(doc.Select("//apps/[").empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(XmlDocument, DoctypeEntitiesAreNotExpanded) {
  const char* text = R"(<?xml version="1.0"?>
<!DOCTYPE apps [<!ENTITY ext SYSTEM "file:///etc/passwd"><!ENTITY e "expanded">]>
<apps><app><link>&ext;&e;</link></app></apps>)";
  XmlDocument doc = XmlDocument::Parse(text);
  ASSERT_TRUE(doc.ok()) << doc.error();
  const auto apps = doc.Select("//apps/app");
  ASSERT_EQ(apps.size(), 1u);
  const std::string link = XmlDocument::InnerText(XmlDocument::ChildNodes(apps[0], 13)[0]);
  EXPECT_EQ(link.find("root:"), std::string::npos);
  EXPECT_EQ(link.find("expanded"), std::string::npos);
}

}  // namespace
}  // namespace sc
