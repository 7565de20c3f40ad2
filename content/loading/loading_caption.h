#pragma once
// Steps the loading page's animated caption once per frame ("Loading." → ".." → "..." → "Loading").
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/flow/loading_page.h"

namespace content {

class LoadingCaption : public sc::Component {
 public:
  sc::Ref<game::LoadingPage> page;

  void Update() override {
    if (page) page->SetLoadingText();
  }
};

}  // namespace content
