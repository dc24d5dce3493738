/*
 * Turns the overlaps between enabled colliders into enter and exit calls on their objects'
 * components. A pass sweeps the colliders for overlapping pairs, opens a contact for each new
 * pair, then closes the contacts that have ended. The hooks run in the middle of this and may
 * disable a collider, which edits the same contact map through `Remove`. Contacts are therefore
 * stored before an enter is told, taken out before an exit is told, and looked up again by key in
 * between.
 */
#include "engine/physics/Triggers.h"

#include <algorithm>
#include <set>

#include "engine/physics/BoxCollider.h"

namespace Engine {
namespace {

// The comparisons are strict, so boxes that only share an edge do not overlap: 0 to 1 and 1 to 2
// fail at 1 < 1.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

}  // namespace

void Triggers::Add(BoxCollider& collider) {
    // A collider that is enabled again gets a new, higher number, so `colliders_` stays sorted by
    // it and no old contact key can match.
    collider.order_ = ++enabled_;
    colliders_.emplace_back(&collider);
}

void Triggers::Remove(BoxCollider& collider) {
    std::erase_if(colliders_, [&](const Ref<BoxCollider>& each) { return !each || each.Get() == &collider; });
    // The ended contacts leave the map before any exit is told, because a hook may change
    // `contacts_` too.
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const auto& entry) {
        const Contact& contact = entry.second;
        const bool ends = contact.First.Get() == &collider || contact.Second.Get() == &collider;
        if (ends) ended.push_back(contact);
        return ends;
    });
    for (Contact& contact : ended) Exit(std::move(contact));
}

bool Triggers::TakesPart(const Ref<BoxCollider>& collider) {
    return collider && collider->IsRunning() && !collider->Object().IsDoomed();
}

std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> Triggers::FindOverlaps() const {
    struct Box {
        Ref<BoxCollider> Collider;
        Rect Bounds;
    };
    std::vector<Box> boxes;
    for (const Ref<BoxCollider>& collider : colliders_) {
        if (TakesPart(collider)) boxes.push_back({collider, collider->WorldBounds()});
    }
    // Sweep along x: a box meets only those that start before it ends.
    std::ranges::sort(boxes, {}, [](const Box& box) { return box.Bounds.Min.x; });
    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> found;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The boxes are sorted by their left edge, so the first that starts at or beyond this
        // one's right edge ends the search. With 0 to 2, 1 to 3 and 2 to 4, the first box is
        // tested against the second only.
        for (size_t j = i + 1; j < boxes.size() && boxes[j].Bounds.Min.x < boxes[i].Bounds.Max.x; ++j) {
            if (!Overlap(boxes[i].Bounds, boxes[j].Bounds)) continue;
            auto pair = std::pair(boxes[i].Collider, boxes[j].Collider);
            // The sweep yields a pair in either order; orders 5 and 2 become (2, 5), so the pair
            // has the same key in each pass.
            if (pair.first->order_ > pair.second->order_) std::swap(pair.first, pair.second);
            found.push_back(std::move(pair));
        }
    }
    std::ranges::sort(found, {}, [](const auto& pair) { return Key(pair.first->order_, pair.second->order_); });
    return found;
}

void Triggers::Step() {
    const auto overlaps = FindOverlaps();

    for (const auto& [first, second] : overlaps) {
        const Key key(first->order_, second->order_);
        // Asked again because an enter hook earlier in this loop may have disabled or doomed
        // either one since the overlaps were found.
        if (contacts_.contains(key) || !TakesPart(first) || !TakesPart(second)) continue;
        Enter(contacts_[key] = Contact{first, second});
    }

    std::set<Key> overlapping;
    for (const auto& [first, second] : overlaps) overlapping.emplace(first->order_, second->order_);
    // Keys are gathered first, since an exit hook may erase from `contacts_` and break a walk over
    // it.
    std::vector<Key> ended;
    for (const auto& [key, contact] : contacts_) {
        if (!overlapping.contains(key) || !TakesPart(contact.First) || !TakesPart(contact.Second)) ended.push_back(key);
    }
    for (const Key& key : ended) {
        const auto found = contacts_.find(key);
        if (found == contacts_.end()) continue;  // an earlier exit disabled one of them
        Contact contact = std::move(found->second);
        contacts_.erase(found);
        Exit(std::move(contact));
    }
}

void Triggers::Enter(Contact& contact) {
    const Key key(contact.First->order_, contact.Second->order_);
    // Either enter may end the contact: `contact` is then gone from the map.
    const auto still = [&] { return contacts_.find(key); };
    // Set before the call: if the hook disables a collider, `Remove` then sends the first side its
    // exit, and sends none to the second, which has not entered.
    contact.FirstEntered = true;
    Tell(*contact.First, *contact.Second, true);
    auto found = still();
    if (found == contacts_.end() || !TakesPart(found->second.Second)) return;
    found->second.SecondEntered = true;
    Tell(*found->second.Second, *found->second.First, true);
}

// Takes the contact by value, as it is no longer in the map. The references are tested before each
// side is told, because the first hook may destroy either collider.
void Triggers::Exit(Contact contact) {
    if (contact.FirstEntered && contact.First && contact.Second) Tell(*contact.First, *contact.Second, false);
    if (contact.SecondEntered && contact.Second && contact.First) Tell(*contact.Second, *contact.First, false);
}

void Triggers::Tell(BoxCollider& receiver, BoxCollider& other, bool entering) {
    for (const Ref<Component>& component : receiver.Object().FindAll<Component>()) {
        // Exits reach an object that is going too, so that it can let go of what it held.
        if (!component || (entering && !component->IsRunning())) continue;
        component->template RunHook<BoxCollider&>(entering ? &Component::OnTriggerEnter : &Component::OnTriggerExit,
                                                  other);
    }
}

std::vector<Ref<BoxCollider>> Triggers::Touching(const BoxCollider& collider) const {
    std::vector<Ref<BoxCollider>> touching;
    for (const auto& [key, contact] : contacts_) {
        if (contact.First.Get() == &collider) touching.push_back(contact.Second);
        if (contact.Second.Get() == &collider) touching.push_back(contact.First);
    }
    return touching;
}

}  // namespace Engine
