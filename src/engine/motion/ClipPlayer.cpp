/*
 * Plays one clip at a time on an object and its descendants, fading from the pose shown before.
 * `PlayAs` finds a `Part` for each track and releases all parts to rest; `Show` then passes the
 * sampled values to the parts and has them write the result. Parts outlive a clip, so the rest
 * values taken when a channel is first driven last until `Stop` restores them. Position, scale and
 * rotation go through a `PoseLayer`, the other channels straight to the object and its components.
 */
#include "engine/motion/ClipPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/EffectRandom.h"
#include "engine/motion/PoseLayer.h"

namespace Engine {

using Channel = Clip::Channel;

/// One animated object: what it looked like before the clips, and what they want of it now.
class ClipPlayer::Part {
public:
    Part(std::string path, const Ref<SceneObject>& object)
        : Path(std::move(path)),
          object_(object),
          renderer_(object->Find<Renderer>()),
          picture_(object->Find<SpriteRenderer>()),
          group_(object->Find<SortingGroup>()) {}

    // Whether the channel has something to act on; `PartFor` turns a track away if not.
    bool Has(Channel channel) const {
        switch (channel) {
            case Channel::Red:
            case Channel::Green:
            case Channel::Blue:
            case Channel::Alpha:
            case Channel::Intensity: return Field(channel) != nullptr;
            case Channel::Sprite: return bool(picture_);
            default: return true;
        }
    }

    /// Another clip begins: whatever it does not animate goes back to rest.
    void Release() {
        for (Value& value : values_) {
            // Starts from what is shown, not from what was wanted, so that a clip interrupted in
            // mid-fade does not jump: an alpha at 0.4 goes on from 0.4.
            value.FadeFrom = value.Shown;
            value.Wanted = value.Rest;
        }
        wantedSprite_ = restSprite_;
    }

    void Want(Channel channel, float wanted, const Clip& clip) {
        Value& value = At(channel);
        // The rest value must be read before the first write to the channel, or the clip's own
        // value would pass for it.
        if (!value.IsDriven) TakeOver(channel);
        value.Wanted = wanted;
        if (channel == Channel::Sprite) wantedSprite_ = clip.Sprites.at(static_cast<size_t>(wanted));
    }

    /// `fade` runs from 0 at the previous clip's pose to 1 at this one's.
    void Show(float fade) {
        for (size_t i = 0; i < values_.size(); ++i) {
            Value& value = values_[i];
            // A channel that no clip has driven is not written, so other code may set it freely.
            if (!value.IsDriven) continue;
            value.Shown = std::lerp(value.FadeFrom, value.Wanted, fade);
            if (float* field = Field(static_cast<Channel>(i))) *field = value.Shown;
        }
        if (layer_) {
            layer_->Show({.Offset = {Shown(Channel::X), Shown(Channel::Y)},
                          .Scale = {Shown(Channel::ScaleX), Shown(Channel::ScaleY)},
                          .Angle = Shown(Channel::Rotation)});
        }
        // Pictures do not blend: the new one shows at once, whatever the fade. The comparison
        // keeps `OnSpriteChanged` from being raised every frame.
        if (At(Channel::Sprite).IsDriven && picture_ && picture_->Sprite != wantedSprite_)
            picture_->SetSprite(wantedSprite_);
        if (At(Channel::Active).IsDriven && object_) object_->SetActive(At(Channel::Active).Wanted != 0);
    }

    void Restore() {
        // `Release` makes rest the goal and a full fade writes it. The flags are cleared last,
        // since `Show` skips channels that are not driven; the next `Want` then reads a new rest
        // value.
        Release();
        Show(1);
        for (Value& value : values_) value.IsDriven = false;
    }

    const std::string Path;

private:
    struct Value {
        float Rest = 0;
        float FadeFrom = 0;
        float Wanted = 0;
        float Shown = 0;
        bool IsDriven = false;
    };

    // What leaves a pose unchanged: scale is multiplied, the rest is added.
    static float Neutral(Channel channel) { return channel == Channel::ScaleX || channel == Channel::ScaleY ? 1 : 0; }

    Value& At(Channel channel) { return values_[static_cast<size_t>(channel)]; }
    float Shown(Channel channel) { return At(channel).IsDriven ? At(channel).Shown : Neutral(channel); }

    /// Where a channel that is a plain number lives. A group's colour goes before a renderer's, as it covers more.
    float* Field(Channel channel) const {
        // Intensity belongs to the renderer alone, even where a group takes the colour.
        if (channel == Channel::Intensity) return renderer_ ? &renderer_->Intensity : nullptr;
        Color* const color = group_ ? &group_->Color : renderer_ ? &renderer_->Color : nullptr;
        if (!color) return nullptr;
        switch (channel) {
            case Channel::Red: return &color->R;
            case Channel::Green: return &color->G;
            case Channel::Blue: return &color->B;
            case Channel::Alpha: return &color->A;
            default: return nullptr;
        }
    }

    void TakeOver(Channel channel) {
        const float* field = Field(channel);
        float rest = field ? *field : Neutral(channel);
        if (channel == Channel::Active) rest = object_ && object_->IsActive() ? 1 : 0;
        if (channel == Channel::Sprite && picture_) restSprite_ = picture_->Sprite;
        // Relies on the pose channels coming first in `Clip::Channel`. One layer serves all five.
        if (channel <= Channel::Rotation && !layer_) layer_.emplace(object_);
        At(channel) = {.Rest = rest, .FadeFrom = rest, .Wanted = rest, .Shown = rest, .IsDriven = true};
    }

    Ref<SceneObject> object_;
    Ref<Renderer> renderer_;
    Ref<SpriteRenderer> picture_;
    Ref<SortingGroup> group_;
    std::optional<PoseLayer> layer_;
    // Sized by Sprite, which must stay the last channel.
    std::array<Value, static_cast<size_t>(Channel::Sprite) + 1> values_;
    Asset<Sprite> restSprite_;
    Asset<Sprite> wantedSprite_;
};

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

bool ClipPlayer::Play(const std::string& name) {
    return Clips.count(name) > 0 && PlayAs(name, Clips.at(name)->Loop);
}

bool ClipPlayer::PlayAs(const std::string& name, bool loop, float fadeSeconds) {
    if (Clips.count(name) == 0) return false;

    clip_ = Clips.at(name);
    trackParts_.clear();
    // A track without a part leaves a null here, so that the indices still match the clip's
    // tracks.
    for (const Clip::Track& track : clip_->Tracks) trackParts_.push_back(PartFor(track));
    // Must come before `Show`, which then overwrites the goals of the channels this clip animates;
    // the others keep heading for rest.
    for (const auto& part : parts_) part->Release();
    time_ = 0;
    // With a fade of 0.4 s and 0.1 s left, `Show` gets 1 - 0.1 / 0.4 = 0.75. A fade of 0 counts as
    // finished, without the division.
    fadeSeconds_ = fadeLeft_ = fadeSeconds;
    loop_ = loop;
    isPlaying_ = true;
    Show();
    return true;
}

void ClipPlayer::Stop() {
    isPlaying_ = false;
    // By index, since a restored object's hooks may play a clip and add parts.
    for (size_t i = 0; i < parts_.size(); ++i) parts_[i]->Restore();
}

std::string ClipPlayer::FirstName() const {
    return Clips.empty() ? std::string() : Clips.begin()->first;
}

// So that a mistake in a clip that is seldom played shows as soon as its object does.
void ClipPlayer::OnCreate() {
    for (const auto& [name, clip] : Clips) {
        for (const Clip::Track& track : clip->Tracks) PartFor(track);
    }
}

void ClipPlayer::OnEnable() {
    // `Play` runs inside this condition: the lines below are for a clip that has started and wants
    // a random time.
    if (!AutoPlay || isPlaying_ || !Play(FirstName()) || !RandomStart) return;
    time_ = Service<EffectRandom>().Range(0, clip_->Duration);
    Show();
}

// Late, so that the pose lies over whatever this frame's updates and tweens have written.
void ClipPlayer::OnLateUpdate() {
    if (!isPlaying_) return;
    time_ += Clock::DeltaTime() * Speed;
    fadeLeft_ -= Clock::DeltaTime();
    // At 5.5 s, a looping clip of 2 s goes on from 1.5 s. One of no length is not wrapped, as
    // `fmod` by zero gives no number. A clip that does not loop holds its last values and runs on
    // until its fade is over, or it would freeze between two poses.
    if (time_ >= clip_->Duration) {
        if (loop_ && clip_->Duration > 0) time_ = std::fmod(time_, clip_->Duration);
        isPlaying_ = loop_ || fadeLeft_ > 0;
    }
    Show();
}

void ClipPlayer::OnDisable() {
    Stop();
}

ClipPlayer::Part* ClipPlayer::PartFor(const Clip::Track& track) {
    // Tracks with the same path share a part, in this clip and in later ones, so each object's
    // rest values are kept in one place.
    auto part = std::ranges::find_if(parts_, [&](const auto& each) { return each->Path == track.Path; });
    if (part == parts_.end()) {
        const Ref<SceneObject> object = track.Path.empty() ? &Object() : Object().FindChild(track.Path);
        if (!object) {
            Log::Error("A clip on {} animates '{}', which is not there", Object().Path(), track.Path);
            return nullptr;
        }
        part = parts_.insert(part, std::make_unique<Part>(track.Path, object));
    }
    if ((*part)->Has(track.Channel)) return part->get();
    Log::Error("A clip on {} animates the look of '{}', which has no renderer for it", Object().Path(), track.Path);
    return nullptr;
}

void ClipPlayer::Show() {
    const Clip& clip = *clip_;
    for (size_t i = 0; i < trackParts_.size(); ++i) {
        const Clip::Track& track = clip.Tracks[i];
        // Every track is heard before any part shows, because a part writes its whole pose at once
        // from several tracks.
        if (trackParts_[i]) trackParts_[i]->Want(track.Channel, track.ValueAt(time_), clip);
    }
    // By index: showing an object runs its hooks, which may play another clip.
    const float fade = fadeLeft_ > 0 ? 1 - fadeLeft_ / fadeSeconds_ : 1;
    for (size_t i = 0; i < parts_.size(); ++i) parts_[i]->Show(fade);
}

}  // namespace Engine
