#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/animation/BaseAnimationComponent.h"
#include "engine/reflect/Describe.h"

namespace Core {

/// One animation of an animator, tagged with a value of the enumeration `T`.
template <class T>
struct BaseGameAnimationItem {
    virtual ~BaseGameAnimationItem() = default;

    virtual std::string TypeToString() const { return std::string(Engine::EnumName(Type)); }

    T Type{};
    float TimeLimit = 2;  // seconds, handed to the source before each play
    float Delay = 0;      // seconds
    Ref<BaseAnimationComponent> Source;

    BOOST_DESCRIBE_CLASS(BaseGameAnimationItem, (), (Type, TimeLimit, Delay, Source), (), ())
};

/// An animator's items of one type, and which of them are playing.
template <class TItem>
class AnimationsPool {
public:
    void Add(TItem item) {
        list_.push_back(std::move(item));
        playing_.push_back(false);
    }

    const std::vector<TItem>& List() const { return list_; }
    size_t Count() const { return list_.size(); }

    bool IsPlaying(size_t index) const { return playing_.at(index); }
    void SetPlaying(size_t index, bool playing) { playing_.at(index) = playing; }
    size_t TotalPlaying() const { return static_cast<size_t>(std::count(playing_.begin(), playing_.end(), true)); }

private:
    std::vector<TItem> list_;
    std::vector<bool> playing_;
};

}  // namespace Core
