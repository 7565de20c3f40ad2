/*
 * Steps a small world frame by frame and compares the journal its recorders write with the
 * expected order of calls, from Awake through Start and the updates to OnDestroy. Further tests
 * cover references that empty on destroy, prefabs, finds, component lookups by type and methods
 * called by name. Recorder's method table and its Blink routine are defined here, so other tests
 * that use them depend on this source being linked in.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/headless_world.h"

namespace sc::test {

// These are the methods the tests reach by a string, as in Invoke("Ping", 0.5f) or
// CallMethod("Take", 7). A new recorder method that is to be called by name has to be listed here.
SC_DEFINE_METHODS(Recorder, Component, SC_METHOD(Recorder, Ping), SC_METHOD(Recorder, Take),
                  SC_METHOD(Recorder, Blink));

Routine Recorder::Blink() {
  Note("BlinkOn");
  co_await Wait(0.5f);
  Note("BlinkOff");
}

class Lifecycle : public HeadlessWorldTest {
 protected:
  Journal j;
};

TEST_F(Lifecycle, StartComesAfterEveryAwakeOfTheSameStepAndBeforeUpdate) {
  Make("a")->AddComponent<Recorder>(j);
  Make("b")->AddComponent<Recorder>(j);
  Step();
  Journal expected = {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                      "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"};
  EXPECT_EQ(j, expected);
}

TEST_F(Lifecycle, ObjectBuiltInactiveIsCreatedWhenFirstSwitchedOn) {
  GameObject* parent = Make("parent");
  parent->SetActive(false);
  GameObject* child = Make("child", parent);
  child->AddComponent<Recorder>(j);
  Step(3);
  EXPECT_TRUE(j.empty()) << "no call point before the object is active";
  parent->SetActive(true);
  // Switching the parent on runs Awake and OnEnable inside the SetActive call itself, with no step
  // in between. Start still waits for the next step.
  EXPECT_EQ(j, (Journal{"child.Awake", "child.OnEnable"}));
  Step();
  EXPECT_EQ(Only(j, "Start").size(), 1u);
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Only(j, "Awake").size(), 1u) << "Awake runs once";
  // Going off and on again adds one OnDisable and a second OnEnable to the one from the first
  // activation.
  EXPECT_EQ(Only(j, "OnEnable").size(), 2u);
  EXPECT_EQ(Only(j, "OnDisable").size(), 1u);
  Step();
  EXPECT_EQ(Only(j, "Start").size(), 1u) << "Start runs once";
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
  auto* r = Make("a")->AddComponent<Recorder>(j);
  r->SetEnabled(false);
  Step(2);
  EXPECT_TRUE(Only(j, ".Update").empty());
  EXPECT_TRUE(Only(j, "Start").empty());
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(Only(j, "Start").size(), 1u);
  EXPECT_EQ(Only(j, ".Update").size(), 1u);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameWithChildrenAndEmptiesRefs) {
  GameObject* root = Make("root");
  GameObject* kid = Make("kid", root);
  auto* rr = root->AddComponent<Recorder>(j);
  kid->AddComponent<Recorder>(j);
  Step();
  // The references cover the destroyed object, its child and a component on it. They must all turn
  // false although just the root is passed to Destroy.
  Ref<GameObject> rootRef(root), kidRef(kid);
  Ref<Recorder> compRef(rr);
  Destroy(root);
  EXPECT_TRUE(rootRef) << "still there until the end of the frame";
  j.clear();
  // Destroy was called between two steps, so this step is the frame it belongs to: both recorders
  // get one more Update and then OnDestroy.
  Step();
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(kidRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(Only(j, "OnDestroy").size(), 2u);
  EXPECT_EQ(Only(j, ".Update").size(), 2u) << "updates ran in the frame of the destroy";
  EXPECT_EQ(world.objects().size(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
  GameObject* g = Make("g");
  Ref<GameObject> ref(g);
  Destroy(g, 0.5f);
  // 0.45 s is short of the 0.5 s delay. The next 0.1 s brings the total to 0.55 s, and the object
  // is gone.
  StepSeconds(0.45f);
  EXPECT_TRUE(ref);
  StepSeconds(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, InstantiateCreatesBeforeReturningAndStartsOnTheNextUpdatePass) {
  Prefab prefab("thing", [this] {
    GameObject* g = GameObject::Create("thing");
    g->AddComponent<Recorder>(j);
    GameObject::Create("part", g)->AddComponent<Recorder>(j);
    return g;
  });
  GameObject* copy = Instantiate(prefab, Vector3(1, 2, 3), math::kIdentity);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(j, (Journal{"thing.Awake", "thing.OnEnable", "part.Awake", "part.OnEnable"}))
      << "the whole tree is built before any Awake";
  EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
  // The part was given no offset of its own, so its world position equals that of the root placed
  // at (1, 2, 3).
  EXPECT_EQ(copy->transform().Find("part")->position(), Vector3(1, 2, 3));
  Step();
  EXPECT_EQ(Only(j, "Start"), (Journal{"thing.Start", "part.Start"}));
}

TEST_F(Lifecycle, FindsAndComponentLookups) {
  GameObject* a = Make("a");
  GameObject* b = Make("b", a);
  GameObject* c = Make("c", b);
  c->SetTag("Rex_Head");
  auto* r = c->AddComponent<Recorder>(j);
  EXPECT_EQ(GameObject::Find("c"), c);
  EXPECT_EQ(GameObject::Find("a/b/c"), c);
  EXPECT_EQ(GameObject::FindWithTag("Rex_Head"), c);
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), r);
  EXPECT_EQ(c->GetComponentInParent<Recorder>(), r);
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Recorder>(), r);
  // Switching b off hides c as well, because c sits below it. The recorder is then found just by
  // the lookup that passes true to include inactive objects, while the path search on the
  // transform still reaches c.
  b->SetActive(false);
  EXPECT_EQ(GameObject::Find("c"), nullptr) << "finds see active objects only";
  EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(a->GetComponentsInChildren<Recorder>(true).size(), 1u);
  EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
}

namespace {
// A family of component types: an interface that is not a component, a base, and more kinds
// than a lookup remembers at once, so remembered answers are also replaced.
struct Shouter {
  virtual ~Shouter() = default;
  virtual int loudness() const = 0;
};
struct Beast : Component {};
template <int N>
struct Kind : Beast {};
template <int N>
struct LoudKind : Kind<N>, Shouter {
  int loudness() const override { return N; }
};

// The first fold adds the whole run of Kind types before the second adds the LoudKind types, so
// components()[k] is Kind<k>. ExpectLookups relies on that order.
template <int... N>
void AddKinds(GameObject& g, std::integer_sequence<int, N...>) {
  (g.AddComponent<Kind<N>>(), ...);
  (g.AddComponent<LoudKind<N>>(), ...);
}

template <int... N>
void ExpectLookups(GameObject& g, std::integer_sequence<int, N...>) {
  // The number arrives as an integral_constant, so it can be read from the parameter's type and
  // used as a template argument. LoudKind<k> is also a Kind<k>, so two components fit the first
  // lookup, and the one added earlier, at index k, has to win.
  const auto expect = [&g](auto n) {
    constexpr int k = decltype(n)::value;
    EXPECT_EQ(g.GetComponent<Kind<k>>(), g.components()[k].get());
    ASSERT_NE(g.GetComponent<LoudKind<k>>(), nullptr);
    EXPECT_EQ(g.GetComponent<LoudKind<k>>()->loudness(), k);
  };
  (expect(std::integral_constant<int, N>{}), ...);
}
}  // namespace

TEST_F(Lifecycle, ComponentLookupsByBaseInterfaceAndExactType) {
  using Kinds = std::make_integer_sequence<int, 48>;
  GameObject* g = Make("zoo");
  AddKinds(*g, Kinds{});
  GameObject* quiet = Make("quiet");
  quiet->AddComponent<Kind<3>>();
  for (int round = 0; round < 2; ++round) {  // the second round answers from what was remembered
    SCOPED_TRACE(round);
    ExpectLookups(*g, Kinds{});
    // Only the 48 LoudKind components implement Shouter, but both sets derive from Beast, which
    // gives 48 + 48 = 96.
    EXPECT_EQ(g->GetComponents<Shouter>().size(), 48u);
    EXPECT_EQ(g->GetComponents<Beast>().size(), 96u);
    // The first Shouter added is LoudKind<0>, hence a loudness of 0.
    EXPECT_EQ(g->GetComponent<Shouter>()->loudness(), 0);
    EXPECT_EQ(quiet->GetComponent<Shouter>(), nullptr);
    // These lookups must miss even though the zoo object has just answered them with a component:
    // a remembered answer must not leak from one object to another. The lone Kind<3> is neither a
    // Kind<4> nor a LoudKind<3>.
    EXPECT_EQ(quiet->GetComponent<Kind<4>>(), nullptr);
    EXPECT_EQ(quiet->GetComponent<LoudKind<3>>(), nullptr);
    EXPECT_NE(quiet->GetComponent<Beast>(), nullptr);
    const GameObject& constQuiet = *quiet;
    EXPECT_EQ(constQuiet.GetComponent<Recorder>(), nullptr);
  }
}

TEST_F(Lifecycle, UnknownMethodNameIsALoggedErrorNotACrash) {
  LogCapture log;
  auto* r = Make("a")->AddComponent<Recorder>(j);
  EXPECT_FALSE(r->CallMethod("NoSuchMethod"));
  r->SendMessage("NoSuchMethod");  // no receiver is fine
  // The single error comes from CallMethod. SendMessage with the same unknown name adds none.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(r->CallMethod("Take", 7));
  // The float is cut, not rounded, so 2.9 arrives as 2 and the journal gets "Take2".
  EXPECT_TRUE(r->CallMethod("Take", 2.9f)) << "numbers convert";
  r->CallMethod("Take", std::string("x"));
  EXPECT_EQ(Only(j, "Take7").size(), 1u);
  EXPECT_EQ(Only(j, "Take2").size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << "a text is no int";
}

TEST(Determinism, IdenticalRunsAreIdentical) {
  auto run = [] {
    Journal j;
    World w;
    // Both runs need the same seed, since the delays are drawn from the shared generator. The
    // delays stay within 0.3 s and 30 frames of 1/60 s make 0.5 s, so the pings fall inside the
    // compared run.
    Random::Seed(42);
    for (int i = 0; i < 5; ++i) {
      GameObject* g = w.CreateGameObject("g" + std::to_string(i));
      auto* r = g->AddComponent<Recorder>(j);
      r->Invoke("Ping", Random::Range(0.0f, 0.3f));
    }
    w.StepFrames(30, 1.0f / 60.0f);
    return j;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace sc::test
