/*
 * Records the life of components as text and compares it with the expected order. Probes append
 * their node's name and the callback to a shared Journal, and Take() hands the text over and
 * empties it, so a comparison covers what happened since the last one. The rig holds templates and
 * a scene made of those probes. Other tests follow time, handles and transforms through the same
 * rig.
 */
#include "support/engine_rig.h"

namespace stackwagon {
namespace {

struct Journal {
    std::string text;

    std::string Take() { return std::exchange(text, {}); }
};

class ProbeBase : public Component {
public:
    // Must run before Probe's Construct, since Note follows the journal pointer set here.
    void Construct(Journal& journal) {
        _journal = &journal;
        Note("base");
    }

protected:
    void Note(const char* what) { _journal->text += Owner().Name() + "." + what + " "; }

private:
    Journal* _journal = nullptr;
};

class Probe : public ProbeBase {
public:
    void Construct(Scene&) { Note("construct"); }

private:
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// Also writes down the steps that come after routines and tweens.
class FullProbe : public Probe {
    void OnAnimate() override { Note("animate"); }
    void OnLateFrame() override { Note("late"); }
};

struct Engineer {
    explicit Engineer(Journal& journal) : _journal(journal) { journal.text += "engineer "; }
    void Initialize() { _journal.text += "engineer.init "; }

    Journal& _journal;
};

struct Driver {
    Driver(Engineer& engineer, int wheels) : _journal(engineer._journal) {
        _journal.text += "driver" + std::to_string(wheels) + " ";
    }
    void Initialize() { _journal.text += "driver.init "; }

    Journal& _journal;
};

class CrewInstaller : public Installer {
    void InstallBindings(Container& container) override {
        // Driver is bound first although it needs an Engineer: creation follows the need
        // (engineer, driver4), initialisation follows the binding order (driver, engineer).
        container.Bind<Driver>(4);
        container.Bind<Engineer>();
    }
};

class SceneTest : public testing::Test {
protected:
    SceneTest() { rig.services.BindInstance(journal); }

    // Declared before the rig so as to outlive the components that write to it.
    Journal journal;
    EngineRig rig{{{"templates/pair.json", R"({"name": "A", "components": {"Probe": {}}, "children": [
                        {"name": "B", "active": false, "position": [1, 0], "components": {"Probe": {}}}]})"},
                   {"templates/full.json", R"({"name": "A", "components": {"FullProbe": {}}})"},
                   {"templates/card.json", R"({"name": "Card", "components": {"FullProbe": {}}})"},
                   {"scenes/Yard.json", R"({"name": "Yard", "components": {"CrewInstaller": {}, "Probe": {}}})"}},
                  [](ComponentTypes& types) {
                      types.AddBase<ProbeBase>("ProbeBase");
                      types.Add<Probe>("Probe");
                      types.Add<FullProbe>("FullProbe");
                      types.Add<CrewInstaller>("CrewInstaller");
                  }};
};

TEST_F(SceneTest, ConstructsAWholeTemplateFirstAndCreatesAtActivation) {
    Node& a = rig.Spawn("templates/pair.json");
    // B is inactive, so it is constructed with its template but not created until it is switched
    // on.
    EXPECT_EQ(journal.Take(), "A.base A.construct B.base B.construct A.create ");
    rig.Tick();
    EXPECT_EQ(journal.Take(), "A.first A.step A.frame ");

    a.Find("B")->SetActive(true);
    EXPECT_EQ(journal.Take(), "B.create ");
    rig.Tick();
    // The phases go through the whole scene one after another: B's first frame precedes A's step,
    // and both steps precede the frames.
    EXPECT_EQ(journal.Take(), "B.first A.step B.step A.frame B.frame ");

    a.SetActive(false);
    rig.Tick();
    a.SetActive(true);
    // Without scaled time there are no physics steps, but frames go on. Reactivation repeats
    // neither create nor first.
    rig.engine.Clock().SetTimeScale(0.f);
    rig.Tick();
    EXPECT_EQ(journal.Take(), "A.disable B.disable A.frame B.frame ");
}

TEST_F(SceneTest, ASuspendedSceneRunsOnlyItsForegroundAndThenGoesOnWhereItWas) {
    rig.Spawn("templates/full.json");
    int woken = 0;
    // The counter comes in as a parameter because a coroutine keeps its parameters in its frame,
    // while captures would die with this temporary lambda.
    rig.scene.Start([](int& woken) -> Routine {
        co_await Seconds(0.5f);
        ++woken;
    }(woken));
    // One tick short of the half second, which has to fall due in the first frame after the card
    // has gone.
    rig.Tick(29);
    journal.Take();

    Node& card = rig.Spawn("templates/card.json");
    rig.scene.Suspend(card);
    rig.Tick(100);
    EXPECT_EQ(rig.engine.Clock().FrameCount(), 29);
    EXPECT_EQ(rig.engine.Clock().Ticks(), 129);
    EXPECT_EQ(woken, 0);
    std::string underTheCard = "Card.base Card.construct Card.create Card.first ";
    for (int tick = 0; tick < 100; ++tick) underTheCard += "Card.frame Card.animate Card.late ";
    EXPECT_EQ(journal.Take(), underTheCard);

    card.SetActive(false);
    rig.Tick();
    EXPECT_EQ(journal.Take(), "Card.disable A.step A.frame A.animate A.late ");
    EXPECT_EQ(woken, 1);
}

TEST_F(SceneTest, DestroysAtTheEndOfTheFrameAndEmptiesHandlesAndSubscriptions) {
    const Ref<Node> a = rig.Spawn("templates/pair.json");
    const Ref<Probe> neverActive = a->Find("B")->Get<Probe>();
    Event<> event;
    event.Attach(*neverActive, [] {});
    rig.Tick();
    journal.Take();

    // Asking twice, or for a child of a node already going, must not notify anyone twice. B was
    // never active and so hears neither disable nor destroy.
    a->Destroy();
    a->Destroy();
    neverActive->Owner().Destroy();
    EXPECT_TRUE(a);
    rig.Tick();
    EXPECT_EQ(journal.Take(), "A.step A.frame A.disable A.destroy ");
    EXPECT_FALSE(a || neverActive || event.HasListeners());
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(SceneTest, DelayedDestructionCountsScaledTime) {
    const Ref<Node> node = rig.scene.CreateNode("Fuse");
    node->DestroyAfter(0.5f);
    rig.engine.Clock().SetTimeScale(0.f);
    rig.Tick(100);
    rig.engine.Clock().SetTimeScale(1.f);
    // The 100 paused ticks count for nothing; 29 / 60 s is just short of 0.5, and the next tick
    // reaches it.
    rig.Tick(29);
    EXPECT_TRUE(node);
    rig.Tick();
    EXPECT_FALSE(node);
}

TEST_F(SceneTest, LoadingCreatesAllServicesThenInitialisesThemInBindingOrderAndSparesKeptNodes) {
    const Ref<Node> dropped = rig.scene.CreateNode("Dropped");
    // Keeping a child has to save it from the end of its parent, which is not kept.
    const Ref<Node> kept = rig.scene.CreateNode("Kept", dropped.Get());
    kept->KeepAcrossScenes();
    rig.scene.Load("Yard");
    rig.Tick();
    EXPECT_EQ(journal.Take(),
              "engineer driver4 Yard.base Yard.construct Yard.create driver.init engineer.init "
              "Yard.first Yard.step Yard.frame ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndReparentingKeepsThemInPlace) {
    Node& a = rig.Spawn("templates/pair.json", {nullptr, Vec3(10, 0, -3), 90.f});
    Node& b = *a.Find("B");
    // Turned by 90 degrees, B's offset (1, 0) becomes (0, 1), and doubling the scale makes it (0,
    // 2).
    EXPECT_LT(glm::distance(b.Position(), Vec3(10, 1, -3)), 1e-5f);
    a.SetLocalScale(Vec2(2.f));
    EXPECT_LT(glm::distance(b.Position(), Vec3(10, 2, -3)), 1e-5f);

    b.SetParent(&rig.scene.CreateNode("Other"));
    a.SetPosition({});
    EXPECT_LT(glm::distance(b.Position(), Vec3(10, 2, -3)), 1e-5f);
    EXPECT_EQ(b.Rotation(), 90.f);
    EXPECT_EQ(b.Scale(), Vec2(2.f));
}

}  // namespace
}  // namespace stackwagon
