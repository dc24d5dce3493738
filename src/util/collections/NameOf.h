#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/reflect/Describe.h"

namespace Core {

/// The public name of a member in its class's field list, for what is looked up by name: `NameOf(&UserModel::Coins_)`
/// is "Coins". A member that is not listed does not compile.
template <class Class, class Member>
consteval std::string_view NameOf(Member Class::* member) {
    std::optional<std::string_view> name;
    boost::mp11::mp_for_each<boost::describe::describe_members<Class, boost::describe::mod_any_access>>(
        [&](auto field) {
            if constexpr (std::is_same_v<std::remove_cv_t<decltype(field.pointer)>, Member Class::*>) {
                constexpr auto& letters = Engine::Detail::kPublicName<decltype(field)>;
                if (field.pointer == member) name.emplace(letters.data(), letters.size());
            }
        });
    return name.value();
}

}  // namespace Core
