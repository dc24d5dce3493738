#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "util/geometry/Position32.h"

namespace Features {

/// What a feature's resource is: one of three templates, or one of three scenes in a bundle.
BOOST_DEFINE_ENUM_CLASS(ResSubtypes, None, Popup, LobbyButton, BonusRoom, Slot, BonusGame, Slot2, Reserved1, Reserved2,
                        Reserved3, Reserved4, Reserved5)

struct ResItem {
    std::string InspectorValue() const;
    std::string ToString() const;

    ResSubtypes Res = ResSubtypes::None;
    std::string Name;      ///< A built-in template, or "res://" and a bundle.
    std::string Version;   ///< Of a bundle; empty for the offer's own.
    Core::Position32 Pos;  ///< Of a button on the lobby's grid.
    std::string Crc;

    BOOST_DESCRIBE_CLASS(ResItem, (), (Res, Name, Version, Pos, Crc), (), ())
};

/// A feature's resource list.
struct FeatureResources {
    /// From its JSON form, or from the bare name of a popup. Anything else gives an empty list.
    static FeatureResources Parse(std::string_view text);

    /// The first of that kind, or null.
    const ResItem* operator[](ResSubtypes kind) const;
    std::string ToString() const;

    std::vector<ResItem> Items;

    BOOST_DESCRIBE_CLASS(FeatureResources, (), (Items), (), ())
};

}  // namespace Features

/// It travels by name, unlike other enumerations.
template <>
struct Engine::JsonConverter<Features::ResSubtypes> {
    static Json Write(Features::ResSubtypes kind);
};
