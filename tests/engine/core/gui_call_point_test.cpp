// The OnGUI call point: after LateUpdate, inside one frame of the world's GUI host, and no frame
// at all while no live component has OnGUI.
#include <gtest/gtest.h>

#include "tests/engine/core/recorder.h"
#include "tests/support/headless_world.h"

namespace sc::test {
namespace {

class GuiRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  void OnGUI() override { Note("OnGUI"); }
};

class JournalHost : public GuiHost {
 public:
  explicit JournalHost(Journal& j) : journal_(&j) {}
  void BeginGuiFrame() override { journal_->push_back("host.Begin"); }
  void EndGuiFrame() override { journal_->push_back("host.End"); }

 private:
  Journal* journal_;
};

class GuiCallPoint : public HeadlessWorldTest {
 protected:
  void SetUp() override { world.SetGuiHost(&host); }
  // The calls of the next frame.
  Journal Frame() {
    j.clear();
    Step();
    return j;
  }
  Journal j;
  JournalHost host{j};
};

TEST_F(GuiCallPoint, RunsAfterLateUpdateInsideOneHostFrameInCreationOrder) {
  Make("a")->AddComponent<GuiRecorder>(j);
  Make("b")->AddComponent<Recorder>(j);
  Make("c")->AddComponent<GuiRecorder>(j);
  Step();
  EXPECT_EQ(world.guiComponents().size(), 2u);
  EXPECT_EQ(Frame(), (Journal{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                              "host.Begin", "a.OnGUI", "c.OnGUI", "host.End"}));
}

TEST_F(GuiCallPoint, NoFrameWhileNoLiveComponentHasOnGui) {
  Make("plain")->AddComponent<Recorder>(j);
  Step();
  EXPECT_TRUE(world.guiComponents().empty()) << "a component without OnGUI is not listed";
  EXPECT_TRUE(Only(Frame(), "host.Begin").empty());

  auto* gui = Make("gui")->AddComponent<GuiRecorder>(j);
  gui->SetEnabled(false);
  EXPECT_TRUE(Only(Frame(), "host.Begin").empty()) << "disabled";
  gui->SetEnabled(true);
  Step();
  EXPECT_EQ(Only(Frame(), "OnGUI"), (Journal{"gui.OnGUI"}));
  gui->gameObject().SetActive(false);
  EXPECT_TRUE(Only(Frame(), "host.Begin").empty()) << "inactive";
  Destroy(&gui->gameObject());
  Step();
  EXPECT_TRUE(world.guiComponents().empty());
}

// The GUI library installs a factory; a world makes its host the first time a frame needs one.
GuiHost* gMadeHost = nullptr;
int gHostsMade = 0;
GuiHost* MakeHost(World&) {
  ++gHostsMade;
  return gMadeHost;
}

TEST_F(GuiCallPoint, HostIsMadeByTheFactoryOnTheFirstFrameThatNeedsOne) {
  world.SetGuiHost(nullptr);
  gMadeHost = &host;
  gHostsMade = 0;
  World::SetGuiHostFactory(&MakeHost);
  Make("plain")->AddComponent<Recorder>(j);
  Step(3);
  EXPECT_EQ(gHostsMade, 0);
  EXPECT_EQ(world.guiHost(), nullptr);
  Make("gui")->AddComponent<GuiRecorder>(j);
  Step();
  EXPECT_EQ(Only(Frame(), "OnGUI").size(), 1u);
  EXPECT_EQ(gHostsMade, 1);
  EXPECT_EQ(world.guiHost(), &host);
  World::SetGuiHostFactory(nullptr);
}

}  // namespace
}  // namespace sc::test
