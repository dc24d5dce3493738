/*
 * Reads clips from their files and samples their tracks. The converter takes the clip's own fields
 * first, then gives each entry of "Tracks" to a `TrackReader`, which turns its name into one track
 * for each channel and fills these tracks in step. Every value is kept as a float, so a sprite
 * goes into the clip's list and its key holds the index. Sampling relies on what the reader
 * enforces: each track has a key, and its keys are in order of time.
 */
#include "engine/motion/Clip.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/base/FromChars.h"
#include "engine/draw/Sprite.h"
#include "engine/reflect/JsonMapping.h"

namespace Engine {
namespace {

using Channel = Clip::Channel;

/// What a track's name may end in. It stands for `Count` channels from `First`.
struct Property {
    std::string_view Name;
    Channel First;
    size_t Count = 1;
};

// An entry with a count covers neighbours in `Clip::Channel`, so the order there matters: "Color"
// is Red and the two after it.
constexpr Property kProperties[] = {
    {"Position", Channel::X, 2},       {"X", Channel::X},           {"Y", Channel::Y},
    {"Scale", Channel::ScaleX, 2},     {"ScaleX", Channel::ScaleX}, {"ScaleY", Channel::ScaleY},
    {"Rotation", Channel::Rotation},   {"Color", Channel::Red, 3},  {"Alpha", Channel::Alpha},
    {"Intensity", Channel::Intensity}, {"Active", Channel::Active}, {"Sprite", Channel::Sprite},
};

float ReadNumber(const JsonReader& in, std::string_view text) {
    const std::optional<float> number = FromChars<float>(text);
    if (!number || !std::isfinite(*number)) in.Fail(fmt::format("'{}' is not a number", text));
    return *number;
}

std::vector<std::string> ReadWords(const JsonReader& in) {
    // A value that is not a string is turned into text first, so a bare 5 and "5" read alike.
    std::istringstream text(in.Value().is_string() ? in.Text() : in.Value().dump());
    return {std::istream_iterator<std::string>(text), {}};
}

/// Reads one entry of "Tracks" into a track for each of its channels.
class TrackReader {
public:
    TrackReader(const JsonReader& in, Clip& clip, Ease ease) : in_(in), clip_(clip), ease_(ease) {
        const std::string_view name = in.Key();
        const size_t dot = name.rfind('.');
        // Without a dot, `npos + 1` wraps to 0 and the whole name is the property.
        // "Arm.Hand.Position" gives the path "Arm.Hand" and the channels X and Y.
        const auto property = std::ranges::find(kProperties, name.substr(dot + 1), &Property::Name);
        if (property == std::end(kProperties)) in.Fail(fmt::format("a clip cannot animate '{}'", name.substr(dot + 1)));

        const std::string path(dot == std::string_view::npos ? "" : name.substr(0, dot));
        for (size_t i = 0; i < property->Count; ++i) {
            tracks_.push_back(
                {.Path = path, .Channel = static_cast<Channel>(static_cast<size_t>(property->First) + i)});
        }
    }

    std::vector<Clip::Track> Read() {
        if (in_.Value().is_array()) {
            ReadEvenlySpaced();
        } else {
            for (const JsonReader& key : in_.Members()) ReadKey(key, ReadNumber(key, key.Key()));
        }
        if (tracks_.front().Keys.empty()) in_.Fail("a track needs a key");
        // Moves the tracks out, so a reader serves for one call.
        return std::move(tracks_);
    }

private:
    // Holds because Active and Sprite come last in `Clip::Channel`.
    bool IsStepped() const { return tracks_.front().Channel >= Channel::Active; }

    void ReadEvenlySpaced() {
        if (clip_.Duration <= 0) in_.Fail("keys without times need the clip's Duration");
        const std::vector<JsonReader> keys = in_.Items();
        // A flip book's last picture is shown for as long as the others.
        const size_t gaps = std::max<size_t>(IsStepped() ? keys.size() : keys.size() - 1, 1);
        // Four keys in a clip of 3 seconds come at 0, 1, 2 and 3, or at 0, 0.75, 1.5 and 2.25 if
        // stepped. A single key has one gap, which avoids a division by zero.
        for (size_t i = 0; i < keys.size(); ++i) {
            ReadKey(keys[i], clip_.Duration * static_cast<float>(i) / static_cast<float>(gaps));
        }
    }

    void ReadKey(const JsonReader& in, float time) {
        const std::vector<Clip::Key>& earlier = tracks_.front().Keys;
        // The first track speaks for all, as they get their keys together. Equal times pass, which
        // makes a jump.
        if (time < (earlier.empty() ? 0 : earlier.back().Time)) in.Fail("keys must be in order of time, from 0");

        std::vector<std::string> words = ReadWords(in);
        // A lone word is always a value, even if it is also the name of an ease.
        const std::optional<Ease> ownEase = words.size() > 1 ? EnumFromName<Ease>(words.back()) : std::nullopt;
        if (ownEase) words.pop_back();
        const Ease ease = IsStepped() ? Ease::Step : ownEase.value_or(ease_);

        std::vector<float> values;
        for (const std::string& word : words) ReadValues(in, word, values);
        // One number serves every channel: "2" for a Scale sets both axes. A colour is one word
        // but already gives three values.
        if (values.size() == 1) values.resize(tracks_.size(), values.front());
        if (values.size() != tracks_.size())
            in.Fail(fmt::format("expected {} value(s) and perhaps an ease", tracks_.size()));
        for (size_t i = 0; i < values.size(); ++i) tracks_[i].Keys.push_back({time, values[i], ease});
    }

    void ReadValues(const JsonReader& in, const std::string& word, std::vector<float>& values) {
        const Json text = word;
        switch (tracks_.front().Channel) {
            case Channel::Red: {
                const auto color = in.With(text).As<Color>();
                values.insert(values.end(), {color.R, color.G, color.B});
                break;
            }
            case Channel::Sprite:
                // The index is taken before the sprite is added, so it points at the new entry.
                values.push_back(static_cast<float>(clip_.Sprites.size()));
                clip_.Sprites.push_back(in.With(text).As<Asset<Sprite>>());
                break;
            case Channel::Active: values.push_back(in.Bool() ? 1 : 0); break;
            default: values.push_back(ReadNumber(in, word));
        }
    }

    const JsonReader& in_;
    Clip& clip_;
    Ease ease_;
    std::vector<Clip::Track> tracks_;
};

}  // namespace

float Clip::Track::ValueAt(float time) const {
    // Finds the first key later than `time`. Before the first key and after the last, the nearest
    // value holds. In between, `next` is strictly later than `last`, so the divisor is above zero:
    // from 10 at 0 s to 20 at 2 s, a linear ease gives 12.5 at 0.5 s.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& last = *std::prev(next);
    if (next == Keys.end()) return last.Value;
    return std::lerp(last.Value, next->Value, Eased(next->Ease, (time - last.Time) / (next->Time - last.Time)));
}

void JsonConverter<Clip>::Read(const JsonReader& in, Clip& clip) {
    in.AllowOnly({"Duration", "Loop", "Ease", "Tracks"});
    // These fields are read before the tracks, which need the duration to space keys without times
    // and the ease for keys that name none.
    Ease ease = Ease::InOutSine;
    if (const auto field = in.Find("Duration")) field->Read(clip.Duration);
    if (const auto field = in.Find("Loop")) field->Read(clip.Loop);
    if (const auto field = in.Find("Ease")) field->Read(ease);

    const JsonReader tracks = in.Member("Tracks");
    for (const JsonReader& track : tracks.Members()) {
        std::ranges::move(TrackReader(track, clip, ease).Read(), std::back_inserter(clip.Tracks));
    }
    // Stretches the clip to its latest key. This waits until all the tracks are read, so that
    // evenly spaced keys go by the duration in the file and not by another track's length.
    for (const Clip::Track& track : clip.Tracks) clip.Duration = std::max(clip.Duration, track.Keys.back().Time);
}

std::shared_ptr<const Clip> AssetKind<Clip>::Load(const AssetFile& file) {
    auto clip = std::make_shared<Clip>();
    file.ReadInto(*clip);
    return clip;
}

}  // namespace Engine
