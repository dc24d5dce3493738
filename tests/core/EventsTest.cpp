/*
 * Covers two ways of passing events: EventManager calls a list of listeners for each AppEvents
 * value, and GameEvents ties one handler per key to an owning object. Listener writes down each
 * call, so the order and number of entries in Heard show who was reached. Listeners and owners are
 * Engine::Tracked objects, and several tests rely on bindings ending when such an object is
 * destroyed.
 */
#include <gmock/gmock.h>

#include "core/base/DisposeConnection.h"
#include "core/events/AppEvents.h"
#include "core/events/GameEvents.h"
#include "support/engine/EngineFixture.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The methods differ in what they take, which lets tests mix signatures on one event.
struct Listener : Engine::Tracked {
    void A() { Heard.emplace_back("a"); }
    void B() { Heard.emplace_back("b"); }
    void Win(int64_t coins) { Heard.push_back(std::to_string(coins)); }
    void Scene(const std::string& name) { Heard.push_back(name); }

    std::vector<std::string> Heard;
};

class EventHub : public Testing::EngineFixture {
protected:
    static constexpr AppEvents kEvent = AppEvents::PlanetChanged;

    EventManager<AppEvents> Hub;
    // Declared before A and B, whose initializers bind to it.
    Listener Ear;
    EventHandler A = Bind(&Ear, &Listener::A);
    EventHandler B = Bind(&Ear, &Listener::B);
};

TEST_F(EventHub, CallsAListenerOnceForEachTimeItWasAddedAndRemovesTheLastOne) {
    for (const EventHandler& handler : {A, B, A, B}) Hub.AddListener(kEvent, handler);
    // Adds nothing, because A is already listed: "once" means no second entry, not a single call.
    // From a, b, a, b the removal takes the later a, which leaves a, b, b. The handler is bound
    // anew for the removal, so it is matched by object and method.
    Hub.AddListenerOnce(kEvent, Bind(&Ear, &Listener::A));
    Hub.RemoveListener(kEvent, Bind(&Ear, &Listener::A));

    Hub.Broadcast(kEvent);
    EXPECT_THAT(Ear.Heard, ElementsAre("a", "b", "b"));
}

TEST_F(EventHub, CarriesAmountsAndTexts) {
    Hub.AddListener(AppEvents::TotalWin, Bind(&Ear, &Listener::Win));
    Hub.AddListener(AppEvents::SceneChanged, Bind(&Ear, &Listener::Scene));

    // The amount does not fit into 32 bits, so any narrowing on the way would show.
    Hub.Broadcast(AppEvents::TotalWin, int64_t{5'000'000'000});
    Hub.Broadcast(AppEvents::SceneChanged, "Lobby");
    Hub.Broadcast(AppEvents::SceneChanged, std::string_view("Freemode"));
    EXPECT_THAT(Ear.Heard, ElementsAre("5000000000", "Lobby", "Freemode"));
}

TEST_F(EventHub, ABroadcastReachesThoseWhoListenedWhenItBegan) {
    // The first broadcast works on the list as it stood, so A is still heard although it has just
    // been removed, and B is not heard yet. In the second, removing the absent A does no harm and
    // B is not added twice.
    Hub.AddListener(kEvent, Unowned([&] {
                        Hub.RemoveListener(kEvent, A);
                        Hub.AddListenerOnce(kEvent, B);
                    }));
    Hub.AddListener(kEvent, A);

    Hub.Broadcast(kEvent);
    EXPECT_THAT(Ear.Heard, ElementsAre("a"));
    Hub.Broadcast(kEvent);
    EXPECT_THAT(Ear.Heard, ElementsAre("a", "b"));
}

TEST_F(EventHub, GoesOnAfterAListenerThrows) {
    Log.ExpectError("[EVENT] Error Broadcasting AppEvents.PlanetChanged. Other listeners invoked normally.\nbroken");
    // Added ahead of A, so A is heard only if the exception is caught within the broadcast.
    Hub.AddListener(kEvent, [] { throw std::runtime_error("broken"); });
    Hub.AddListener(kEvent, A);

    Hub.Broadcast(kEvent);
    EXPECT_THAT(Ear.Heard, ElementsAre("a"));
}

TEST_F(EventHub, RefusesAnotherSignatureUntilTheLastListenerHasGone) {
    Log.ExpectError("[EVENT] AddListener(AppEvents.TotalWin, Action) | ");
    Log.ExpectError("BroadcastException: Broadcasting message for event \"AppEvents.TotalWin\" but listeners have a");
    auto counter = std::make_unique<Listener>();
    Hub.AddListener(AppEvents::TotalWin, Bind(counter.get(), &Listener::Win));
    // True although Ear was never added: the answer depends on the kind of handler, not on its
    // object.
    EXPECT_TRUE(Hub.IsSubscribed(AppEvents::TotalWin, Bind(&Ear, &Listener::Win)));

    Hub.AddListener(AppEvents::TotalWin, A);
    Hub.Broadcast(AppEvents::TotalWin);
    // A plain int does not match the int64_t the listener takes, so it reaches nobody. Amounts
    // have to be sent as int64_t.
    Hub.Broadcast(AppEvents::TotalWin, 7);
    EXPECT_THAT(Ear.Heard, IsEmpty());
    EXPECT_THAT(counter->Heard, IsEmpty());

    // Destroying the listener is enough to end its subscription, and with it the event's fixed
    // signature; B can then be added.
    counter.reset();
    Hub.AddListener(AppEvents::TotalWin, B);
    Hub.Broadcast(AppEvents::TotalWin);
    EXPECT_THAT(Ear.Heard, ElementsAre("b"));
}

class Bindings : public Testing::EngineFixture {
protected:
    struct Model : Engine::Tracked {};

    Model User;
    Listener Ear;
};

TEST_F(Bindings, AKeyHoldsOneHandler) {
    GameEvents::AddListener(User, "Loaded", Bind(&Ear, &Listener::A));
    // Takes the place of A under the same key, so only "b" is heard.
    GameEvents::AddListener(User, "Loaded", Bind(&Ear, &Listener::B));
    GameEvents::AddListener(
        User, 2, Bind(&Ear, [&](const GameEvents::Arguments& args) { Ear.Win(std::any_cast<int>(args.at(0))); }));

    GameEvents::Broadcast(User, "Loaded");
    GameEvents::Broadcast(User, 2, {7});
    // A key without a handler is passed over silently, whereas arguments for a handler that takes
    // none throw.
    GameEvents::Broadcast(User, 3);
    EXPECT_THAT(Ear.Heard, ElementsAre("b", "7"));
    EXPECT_THROW(GameEvents::Broadcast(User, "Loaded", {1}), std::invalid_argument);

    GameEvents::RemoveListener(User, "Loaded");
    GameEvents::RemoveListener(User, 2);
    EXPECT_FALSE(GameEvents::IsBound(User));
}

TEST_F(Bindings, ATokenUnbindsOnce) {
    const DisposeToken token = GameEvents::AddListener(User, 0, Bind(&Ear, &Listener::A));
    DisposeConnection connection;
    // An empty token is accepted and ignored.
    connection += nullptr;
    connection += token;
    connection.Dispose();
    GameEvents::Broadcast(User, 0);

    GameEvents::AddListener(User, 0, Bind(&Ear, &Listener::B));
    // The token is already spent, so disposing of it again must not remove B, which now holds the
    // same key.
    token->Dispose();
    GameEvents::Broadcast(User, 0);
    EXPECT_THAT(Ear.Heard, ElementsAre("b"));
}

TEST_F(Bindings, MoveToASuccessorOfTheSameClassOnly) {
    Model successor;
    GameEvents::AddListener(User, 0, Bind(&Ear, &Listener::A));
    GameEvents::AddListener(successor, 1, Bind(&Ear, &Listener::B));
    // The successor's own binding goes as User's moves in: key 1 stays silent afterwards and only
    // "a" is heard.
    GameEvents::ReAttachBinding(User, successor);
    for (const int key : {0, 1}) GameEvents::Broadcast(successor, key);
    EXPECT_THAT(Ear.Heard, ElementsAre("a"));
    EXPECT_FALSE(GameEvents::IsBound(User));

    Log.ExpectError("types mismatch.");
    GameEvents::AddListener(Ear, 1, Bind(&Ear, &Listener::B));
    // The classes differ, so nothing moves and Ear keeps its own handler for key 1. The source
    // still loses its bindings.
    GameEvents::ReAttachBinding(successor, Ear);
    for (const int key : {0, 1}) GameEvents::Broadcast(Ear, key);
    EXPECT_THAT(Ear.Heard, ElementsAre("a", "b"));
    EXPECT_FALSE(GameEvents::IsBound(successor));
}

TEST_F(Bindings, ANewObjectAtTheSameAddressInheritsNone) {
    std::optional<Model> model(std::in_place);
    GameEvents::AddListener(*model, 0, Bind(&Ear, &Listener::A));
    // Destroys the old object and builds a new one in the same storage, so a binding found by
    // address alone would still be called.
    model.emplace();
    GameEvents::Broadcast(*model, 0);
    EXPECT_THAT(Ear.Heard, IsEmpty());
}

}  // namespace
}  // namespace Core
