#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"

namespace SlotsEngine {

enum class SlotMechanicsEnum { LockIcons, LockReels, BlowIcons, LockWinLines, DisableUnlimFS, Wild_3x3, BlowAxis };
BOOST_DESCRIBE_ENUM(SlotMechanicsEnum, LockIcons, LockReels, BlowIcons, LockWinLines, DisableUnlimFS, Wild_3x3,
                    BlowAxis)

/// A machine's special mechanics, each once, in the order in which their layers are stacked. In JSON it is an array of
/// names.
class SlotMechanicEnumerable {
public:
    SlotMechanicEnumerable() = default;
    SlotMechanicEnumerable(std::initializer_list<SlotMechanicsEnum> mechanics);

    void Add(SlotMechanicsEnum mechanic);
    /// An unknown name is ignored, so that a server may name mechanics of a newer version.
    void Add(std::string_view name);

    bool Contains(SlotMechanicsEnum mechanic) const { return std::ranges::find(list_, mechanic) != list_.end(); }

    // Each flag keeps the answer of its first reading, so that a machine never changes its mechanics while it is
    // played: a mechanic added afterwards is listed, but changes no flag that has been read.

    bool LockIcons() const { return Flag(SlotMechanicsEnum::LockIcons); }
    bool LockReels() const { return Flag(SlotMechanicsEnum::LockReels); }
    bool BlowIcons() const { return Flag(SlotMechanicsEnum::BlowIcons); }
    bool LockWinLines() const { return Flag(SlotMechanicsEnum::LockWinLines); }
    bool DisableUnlimFS() const { return Flag(SlotMechanicsEnum::DisableUnlimFS); }
    bool Wild_3x3() const { return Flag(SlotMechanicsEnum::Wild_3x3); }
    bool BlowAxis() const { return Flag(SlotMechanicsEnum::BlowAxis); }

    /// Reads every flag that has not been read, so that threads that share the machine afterwards only read them.
    void ReadAllFlags() const {
        for (size_t mechanic = 0; mechanic < kMechanicCount; ++mechanic) Flag(static_cast<SlotMechanicsEnum>(mechanic));
    }

    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    static constexpr size_t kMechanicCount = static_cast<size_t>(SlotMechanicsEnum::BlowAxis) + 1;

    // Read for every step of a spin, so only the first reading leaves the header.
    bool Flag(SlotMechanicsEnum mechanic) const {
        const std::optional<bool>& flag = flags_[static_cast<size_t>(mechanic)];
        return flag ? *flag : ReadFlag(mechanic);
    }
    bool ReadFlag(SlotMechanicsEnum mechanic) const;

    std::vector<SlotMechanicsEnum> list_;
    /// Unread flags are empty.
    mutable std::array<std::optional<bool>, kMechanicCount> flags_;
};

}  // namespace SlotsEngine

template <>
struct Engine::JsonConverter<SlotsEngine::SlotMechanicEnumerable> {
    static void Read(const JsonReader& in, SlotsEngine::SlotMechanicEnumerable& mechanics);
    static Json Write(const SlotsEngine::SlotMechanicEnumerable& mechanics);
};
