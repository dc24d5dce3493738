/*
 * Plain record of profile texts, open to reflection.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Describe.h"

namespace Core {

/// The profile of a social account.
struct UserInfo {
    // Unset is distinct from an empty text.
    std::optional<std::string> Id;
    std::string SocId;
    std::string FirstName;
    std::string LastName;
    std::string Gender;
    std::string Email;
    std::string Country;

    // A new field must be listed here too, or reflection does not see it.
    BOOST_DESCRIBE_CLASS(UserInfo, (), (Id, SocId, FirstName, LastName, Gender, Email, Country), (), ())
};

}  // namespace Core
