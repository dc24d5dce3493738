#pragma once

#include <string_view>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Core {

/// The declared name of a member in its class's field list, for what is looked up by name: `NameOf(&Wallet::Coins)`
/// is "Coins". A member that is not listed does not compile.
template <class Class, class Member>
consteval std::string_view NameOf(Member Class::* member) {
    const char* name = nullptr;
    boost::mp11::mp_for_each<boost::describe::describe_members<Class, boost::describe::mod_any_access>>(
        [&](auto field) {
            if constexpr (std::is_same_v<std::remove_cv_t<decltype(field.pointer)>, Member Class::*>) {
                if (field.pointer == member) name = field.name;
            }
        });
    return name;
}

}  // namespace Core
