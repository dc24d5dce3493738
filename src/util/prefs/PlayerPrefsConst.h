#pragma once

/// The keys of the preferences.
namespace Core::PlayerPrefsConst {

inline constexpr char UID[] = "UID";                          // text; with it start-up logs in, without it registers
inline constexpr char GDPR[] = "GDPR";                        // 1 once the data-protection notice is accepted
inline constexpr char MusicVolume[] = "MusicVolume";          // 0 to 1
inline constexpr char SFXVolume[] = "SFXVolume";              // 0 to 1
inline constexpr char BundleVersion[] = "BundleVersion_";     // followed by a bundle's id
inline constexpr char UpdateVersion[] = "UpdateVersion";      // the server's update notice, as JSON text
inline constexpr char LastUpdatePopup[] = "LastUpdatePopup";  // Unix seconds

// Reserved.
inline constexpr char UserInstallId[] = "UserInstallID";
inline constexpr char FBLogin[] = "FBLogin";
inline constexpr char AssetKey[] = "AssetKey";
inline constexpr char PushToken[] = "PushToken";
inline constexpr char CRMServerUserId[] = "serverUserId";
inline constexpr char CRMIds[] = "crmIds";
inline constexpr char SyncId[] = "syncID";
inline constexpr char SyncIds[] = "syncIds";
inline constexpr char SyncErrors[] = "syncErrors";
inline constexpr char SyncPend[] = "syncPend";
inline constexpr char BalanceVersion[] = "BalanceVersion";
inline constexpr char BalanceKey[] = "BalanceKey";
inline constexpr char LastServerAction[] = "LastServerAction";
inline constexpr char SplitVersion[] = "SplitVersion";

}  // namespace Core::PlayerPrefsConst
