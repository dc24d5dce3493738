#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/Instantiate.h"

namespace Core {

/// The elements of a view, copied from one template component. A removed element waits, hidden, to be used again.
template <class T>
class ReusableList {
public:
    ReusableList() = default;
    /// The first `startCount` elements are live under `parent`, and as active as the template is.
    explicit ReusableList(Ref<T> elementTemplate, Ref<SceneObject> parent = nullptr, int startCount = 0)
        : template_(std::move(elementTemplate)), parent_(std::move(parent)) {
        while (Count() < startCount) elems_.push_back(Engine::Instantiate(template_, parent_));
    }

    const std::vector<Ref<T>>& List() const { return elems_; }
    int Count() const { return static_cast<int>(elems_.size()); }

    /// An active element under `parent`, or at the top of the scene; it keeps its place in the world.
    Ref<T> Add(const Ref<SceneObject>& parent = nullptr) {
        const Ref<T> element = elems_.emplace_back(TakeOrMake());
        element->Object().SetParent(parent);
        element->Object().SetActive(true);
        return element;
    }

    /// Nothing happens to an element that is not live in this list.
    void Remove(Ref<T> element) {
        if (std::erase(elems_, element) == 0 || !element) return;
        cache_.push_back(element);
        element->Object().SetParent(parent_);
        element->Object().SetActive(false);
    }

    /// Adds or removes at the end until there are `count`.
    void Trim(int count) {
        while (Count() < count) Add();
        while (Count() > std::max(count, 0)) Remove(elems_.back());
    }

private:
    Ref<T> TakeOrMake() {
        std::erase_if(cache_, [](const Ref<T>& waiting) { return !waiting; });
        if (cache_.empty()) return Engine::Instantiate(template_, parent_);
        const Ref<T> element = cache_.back();
        cache_.pop_back();
        return element;
    }

    Ref<T> template_;
    Ref<SceneObject> parent_;
    std::vector<Ref<T>> elems_;
    std::vector<Ref<T>> cache_;
};

}  // namespace Core
