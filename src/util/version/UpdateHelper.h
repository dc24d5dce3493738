#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "util/json/JSONNode.h"

/// Decides when to tell the player of a newer version. The server describes one as an object with "version",
/// "required" and whatever else the prompt needs.
namespace Core::UpdateHelper {

inline constexpr int VERSION_PARTS = 3;

/// Compares a.b.c as a * 10000 + b * 100 + c. Further parts are ignored; a missing one counts as 0, and one that is no
/// integer as -1.
bool IsNewerVersion(std::string_view newVer, std::string_view curVer);
/// Than this build. A text of fewer than three parts never is.
bool IsNewerVersion(std::string_view version);

Event<Vornix::JSONNode>& OnShowUpdatePopup();

/// Stores the description, and prompts if its version is newer.
void SetUpdate(const Vornix::JSONNode& updates);
/// Prompts for the stored description if its version is still newer.
void CheckInitUpdate();
/// Forgets the stored description.
void DisableUpdate();
/// Raises `OnShowUpdatePopup`: every time for a required update, else at most once a day.
void ShowUpdatePopup(const Vornix::JSONNode& update);

}  // namespace Core::UpdateHelper
