/*
 * Compares version texts as single numbers and raises an event when the player should hear of a
 * newer one. A description from the server is stored first and then judged. At a later start the
 * stored text goes through the same judgement again, so a build that has caught up no longer
 * prompts.
 */
#include "util/version/UpdateHelper.h"

#include "core/GameConfig.h"
#include "util/prefs/PlayerPrefsManager.h"
#include "util/time/TimeUtils.h"
#include "util/version/VersionVO.h"

namespace Core::UpdateHelper {
namespace {

using PlayerPrefsConst::LastUpdatePopup;
using PlayerPrefsConst::UpdateVersion;

constexpr int kSecondsBetweenPrompts = 24 * 60 * 60;

struct Listeners {
    Event<Vornix::JSONNode> ShowUpdatePopup;
};

// Takes a copy because the resize changes it: "1.3" becomes 1, 3, 0 and gives 10300. A part of 100
// or more carries over, so "1.100.0" equals "2.0.0".
int64_t ValueOf(VersionVO version) {
    version.Parts.resize(VERSION_PARTS);
    int64_t value = 0;
    for (const int part : version.Parts) value = value * 100 + part;
    return value;
}

void PromptIfNewer(const Vornix::JSONNode& update) {
    if (IsNewerVersion(update["version"].Value())) ShowUpdatePopup(update);
}

}  // namespace

bool IsNewerVersion(std::string_view newVer, std::string_view curVer) {
    return ValueOf(VersionVO(newVer)) > ValueOf(VersionVO(curVer));
}

bool IsNewerVersion(std::string_view version) {
    return std::ssize(VersionVO(version).Parts) >= VERSION_PARTS && IsNewerVersion(version, GameConfig::AppVersion);
}

Event<Vornix::JSONNode>& OnShowUpdatePopup() {
    return Engine::Service<Listeners>().ShowUpdatePopup;
}

void SetUpdate(const Vornix::JSONNode& updates) {
    PlayerPrefsManager().SetString(UpdateVersion, updates.ToString());
    PromptIfNewer(updates);
}

void CheckInitUpdate() {
    PromptIfNewer(Vornix::JSON::Parse(PlayerPrefsManager().GetString(UpdateVersion, "")));
}

void DisableUpdate() {
    PlayerPrefsManager().DeleteKey(UpdateVersion);
}

void ShowUpdatePopup(const Vornix::JSONNode& update) {
    PlayerPrefsManager prefs;
    const int now = TimeUtils::GetTimestamp();
    // The subtraction is done in 64 bits so that it cannot overflow. A stored time in the future
    // gives a negative difference, which counts as lately.
    const bool promptedLately =
        prefs.HasKey(LastUpdatePopup) && int64_t{now} - prefs.GetInt(LastUpdatePopup, 0) < kSecondsBetweenPrompts;
    if (!update["required"].AsBool() && promptedLately) return;

    prefs.SetInt(LastUpdatePopup, now);
    OnShowUpdatePopup().Raise(update);
}

}  // namespace Core::UpdateHelper
