/*
 * Names the server's routes in one place, for use as the endpoint argument of RequestBuilder.
 * RequestModel joins the path directly to a host that ends in a slash, so a path here must not
 * begin with one.
 */
#pragma once

#include <string_view>

/// The game server's paths, below its base URL. An update goes to the path followed by "/put".
namespace Core::ServerEndPoints {

inline constexpr std::string_view Login = "api/login";
inline constexpr std::string_view Register = "api/register";
inline constexpr std::string_view UpdateMtmInfo = "api/update-mtm";
inline constexpr std::string_view UserMainData = "api/user-main";
// With Put set on the builder, this becomes "api/user-data/put".
inline constexpr std::string_view UserData = "api/user-data";
inline constexpr std::string_view Prices = "api/prices";
inline constexpr std::string_view SlotBalance = "api/slots";
inline constexpr std::string_view UserSlotData = "api/user-slot-data";
inline constexpr std::string_view UserGifts = "api/user-gift";
inline constexpr std::string_view OfferBalance = "api/offers";
// The text goes into the URL unchanged, so the capital letter is part of the path.
inline constexpr std::string_view LogError = "api/logError";
inline constexpr std::string_view Tracker = "api/tracker";
inline constexpr std::string_view FacebookSync = "api/facebook-sync";
inline constexpr std::string_view FacebookChooseUser = "api/facebook-choose-user";
inline constexpr std::string_view FetchUserInfo = "api/user-profile";
// A constant's name need not resemble its path, so look up a route by its text.
inline constexpr std::string_view VerifyPurchase = "api/payment";
inline constexpr std::string_view MissionsBalance = "api/missions";
inline constexpr std::string_view UserMissionData = "api/user-mission-data";
inline constexpr std::string_view Feedback = "api/user-feedback";

}  // namespace Core::ServerEndPoints
