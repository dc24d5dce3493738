#pragma once

#include <algorithm>
#include <initializer_list>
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

    bool LockIcons() const { return Contains(SlotMechanicsEnum::LockIcons); }
    bool LockReels() const { return Contains(SlotMechanicsEnum::LockReels); }
    bool BlowIcons() const { return Contains(SlotMechanicsEnum::BlowIcons); }
    bool LockWinLines() const { return Contains(SlotMechanicsEnum::LockWinLines); }
    bool DisableUnlimFS() const { return Contains(SlotMechanicsEnum::DisableUnlimFS); }
    bool Wild_3x3() const { return Contains(SlotMechanicsEnum::Wild_3x3); }
    bool BlowAxis() const { return Contains(SlotMechanicsEnum::BlowAxis); }

    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    std::vector<SlotMechanicsEnum> list_;
};

}  // namespace SlotsEngine

template <>
struct Engine::JsonConverter<SlotsEngine::SlotMechanicEnumerable> {
    static void Read(const JsonReader& in, SlotsEngine::SlotMechanicEnumerable& mechanics);
    static Json Write(const SlotsEngine::SlotMechanicEnumerable& mechanics);
};
