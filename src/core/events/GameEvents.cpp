/*
 * Keeps a two-level table: the life record of an announcing object leads to its keys, and each key
 * to one handler. Binding creates the outer entry on demand and clears out those of objects that
 * have died; broadcasting only looks up and calls. Destroying a handler can run code that comes
 * back into this table, so entries are taken out whole and released after the table is consistent.
 */
#include "core/events/GameEvents.h"

#include <map>
#include <stdexcept>

#include <boost/core/demangle.hpp>

#include "engine/base/Service.h"
#include "util/log/AppLogger.h"

namespace Core::GameEvents {
namespace {

using SourceId = Engine::Detail::LifePtr;
using Bindings = std::map<Key, Callback<void(const Arguments&)>>;

struct EventsList : std::map<SourceId, Bindings> {};

EventsList& Sources() {
    return Engine::Service<EventsList>();
}

Bindings* FindBindings(const SourceId& source) {
    const auto found = Sources().find(source);
    return found != Sources().end() ? &found->second : nullptr;
}

class SelfRemove final : public DisposableObject {
public:
    SelfRemove(SourceId target, Key key) : target_(std::move(target)), key_(std::move(key)) {}

private:
    void OnDispose() override {
        // Looks the source up afresh, since its bindings may have gone before the token is
        // disposed.
        if (Bindings* bindings = FindBindings(target_)) bindings->extract(key_);
    }

    SourceId target_;
    Key key_;
};

// A handler may hold the last share of a source that unbinds itself as it goes. So entries are extracted rather than
// erased, and die only once the table is whole again.
void ForgetDeadSources() {
    std::vector<EventsList::node_type> dead;
    for (auto each = Sources().begin(); each != Sources().end();) {
        // The iterator steps on before the extraction, which invalidates only the iterator to the
        // extracted entry.
        const auto source = each++;
        if (!source->first->Alive) dead.push_back(Sources().extract(source));
    }
}

}  // namespace

// The sweep runs only when a new source is bound, so repeated binding to a known source does not
// pay for it.
void BindSource(const Source& source) {
    if (IsBound(source)) return;
    ForgetDeadSources();
    Sources().try_emplace(source.Life);
}

void UnBindSource(const Source& source) {
    Sources().extract(source.Life);
}

bool IsBound(const Source& source) {
    return Sources().contains(source.Life);
}

void ReAttachBinding(const Source& oldSource, const Source& source) {
    auto moved = Sources().extract(oldSource.Life);
    if (!moved) return;
    if (IsBound(source) && *oldSource.Type != *source.Type) {
        AppLogger::LogErrorCh(CoreLoggerChannels::EventSystem,
                              "Error re attaching bindings - source [{}] and target [{}] types mismatch.",
                              boost::core::demangle(oldSource.Type->name()),
                              boost::core::demangle(source.Type->name()));
        return;
    }
    // The successor's own entry has to go first: inserting a node whose key is already present
    // would fail and leave the handlers out of the table.
    UnBindSource(source);
    // A map key can be changed only while its node is outside the map. Reinserting the same node
    // also moves the handlers without copying them.
    moved.key() = source.Life;
    Sources().insert(std::move(moved));
}

DisposeToken AddListener(const Source& source, const Key& key, Callback<void()> handler) {
    // Wraps the plain handler so that the table needs just one callback type. The argument check
    // happens at broadcast time.
    return AddListener(source, key, Unowned([handler](const Arguments& args) {
                           if (!args.empty()) throw std::invalid_argument("The bound handler takes no arguments.");
                           handler();
                       }));
}

DisposeToken AddListener(const Source& source, const Key& key, Callback<void(const Arguments&)> handler) {
    BindSource(source);
    // Swapping leaves the replaced handler in the parameter, so it dies after the new one is in
    // place and not in the middle of an assignment.
    std::swap(Sources()[source.Life][key], handler);
    return std::make_shared<SelfRemove>(source.Life, key);
}

void RemoveListener(const Source& source, const Key& key) {
    Bindings* bindings = FindBindings(source.Life);
    if (!bindings) return;
    // The named node keeps the handler alive to the end of the function. If it died at once, its
    // destruction could unbind the source and leave `bindings` dangling for the next line.
    const auto removed = bindings->extract(key);
    if (bindings->empty()) UnBindSource(source);
}

void Broadcast(const Source& source, const Key& key, const Arguments& args) {
    const Bindings* bindings = FindBindings(source.Life);
    if (!bindings) return;
    if (const auto bound = bindings->find(key); bound != bindings->end()) bound->second(args);
}

}  // namespace Core::GameEvents
