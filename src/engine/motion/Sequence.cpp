/*
 * Plays tweens at set times within one parent tween. The parent's run owns a Timeline, which turns
 * progress into seconds and seeks each entry to its own local time. Append, Join and the rest
 * reduce to Insert, which hands over the tween's run and lengthens the whole.
 */
#include "engine/motion/Sequence.h"

#include <algorithm>

#include "engine/motion/TweenRun.h"

namespace Engine {

using Detail::TweenRun;

class Sequence::Timeline final : public Detail::Motion {
public:
    void Insert(double at, std::shared_ptr<TweenRun> run) {
        run->InSequence = true;
        Length = std::max(Length, at + run->Length());
        Whole->Duration = static_cast<float>(Length);
        // An entry goes behind those with the same time, so ties play in the order they were
        // added.
        entries_.insert(std::ranges::upper_bound(entries_, at, {}, &Entry::At), {at, std::move(run)});
    }

    void Show(const Detail::Moment& moment) override {
        const double time = moment.Progress * Length;
        if (time < time_) return GoBack(time);

        // Stored before any entry runs, so that a callback which moves the sequence changes it and
        // thereby stops the loop below.
        time_ = time;
        // A callback may add to the sequence, move it on or end it.
        for (size_t i = 0; i < entries_.size() && time_ == time && !Whole->IsKilled(); ++i) {
            // Negative for an entry still to come: one at 2 seconds gets -1.5 when the time is
            // 0.5.
            entries_[i].Run->Seek(time - entries_[i].At, moment.Callbacks);
        }
    }

    void Rewind() override { GoBack(kBeforeStart); }

    TweenRun* Whole = nullptr;  // owns this
    double Length = 0;
    double LastAppendedAt = 0;

private:
    // Earlier than an entry at 0, so that a rewind takes that one back before its start as well.
    static constexpr double kBeforeStart = -1;

    struct Entry {
        double At;
        std::shared_ptr<TweenRun> Run;
    };

    // In reverse, so that two tweens of one value are undone in turn.
    void GoBack(double time) {
        time_ = time;
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            entry->Run->Seek(time - entry->At, Callbacks::Skip);
        }
    }

    std::vector<Entry> entries_;  // by time
    double time_ = kBeforeStart;
};

Sequence::Sequence(const Ref<Tracked>& owner) : Tween(owner, std::make_unique<Timeline>(), 0, Ease::Linear) {
    if (Timeline* timeline = FindTimeline()) timeline->Whole = run_.lock().get();
}

Sequence Sequence::Append(const Tween& tween) const {
    // Noted before the length grows, so that Join can use it. After appending 2 and then 3
    // seconds, a joined tween starts at 2 and the next append at 5.
    if (Timeline* timeline = FindTimeline()) timeline->LastAppendedAt = timeline->Length;
    return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Timer(seconds));
}

Sequence Sequence::AppendCallback(Callback<void()> callback) const {
    return Append(Timer(0).OnComplete(std::move(callback)));
}

Sequence Sequence::Join(const Tween& tween) const {
    const Timeline* timeline = FindTimeline();
    return Insert(timeline ? timeline->LastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(double atSeconds, const Tween& tween) const {
    Timeline* timeline = FindTimeline();
    if (timeline && tween.IsActive()) {
        timeline->Insert(atSeconds, tween.run_.lock());
    } else {
        // A tween that cannot be taken in is ended, so that it does not play on by itself.
        tween.Kill();
    }
    return *this;
}

Sequence::Timeline* Sequence::FindTimeline() const {
    return IsActive() ? &static_cast<Timeline&>(run_.lock()->Moves()) : nullptr;
}

}  // namespace Engine
