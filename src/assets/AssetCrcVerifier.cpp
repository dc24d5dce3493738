/*
 * Checks cached bundle files against CRC codes that the server supplies. `AssetCrcVerifierConfig`
 * keeps for each asset a version, a code and a flag telling whether the file has passed, and saves
 * them on a worker thread. The requests collect ids and versions and hand each code received to
 * `UpdateHash`, which compares it with the stored one before replacing it. `CheckBundleFromDisk`
 * computes a file's code on a thread and compares it. An asset without a usable code passes, while
 * a mismatch goes to the delete callback.
 */
#include "assets/AssetCrcVerifier.h"

#include "assets/AssetLog.h"
#include "assets/AssetManagerUtils.h"
#include "assets/cache/FileCrc.h"
#include "core/GameConfig.h"
#include "core/base/ThreadBehaviour.h"
#include "util/files/FileSystemApi.h"
#include "util/json/JSONUtils.h"

namespace Core {
namespace {

constexpr size_t kCodeLength = AssetCrcVerifier::Crc32CodeLenght;

bool IsObject(const Vornix::JSONNode& node) {
    return node.GetKind() == Vornix::JSONNode::Kind::Object;
}

/// A member's text, without adding the member.
std::string TextOf(const Vornix::JSONClass& object, std::string_view key) {
    return object.ContainsKey(key) ? object[key].Value() : std::string();
}

/// The whole tree anew, for a worker to write while the main thread goes on changing this one.
Vornix::JSONNode CopyOf(const Vornix::JSONClass& tree) {
    return Vornix::JSON::Parse(tree.ToString());
}

// The current file becomes the backup before the new one is written, so a write that is cut short
// still leaves the previous state for the constructor to load. The old backup is removed first to
// free its name. Without a current file the backup is left as it is.
void WriteWithBackup(const Vornix::JSONNode& tree) {
    const std::string main = FileSystemApi::GetMainPath();
    if (JSONUtils::DataFileExist(AssetCrcVerifierConfig::AssetCrcFileName)) {
        JSONUtils::RemoveDataFile(AssetCrcVerifierConfig::AssetCrcBackupFileName);
        FileSystemApi::FileMove(main + AssetCrcVerifierConfig::AssetCrcFileName + ".db",
                                main + AssetCrcVerifierConfig::AssetCrcBackupFileName + ".db");
    }
    JSONUtils::SaveToDataFile(tree, AssetCrcVerifierConfig::AssetCrcFileName);
}

}  // namespace

// The store

AssetCrcVerifierConfig::AssetCrcVerifierConfig() {
    // The first source that holds an object wins: the saved file, then its backup, then the one in
    // the resources. All three are loaded before the loop begins. If none fits, the store starts
    // empty.
    for (const Vornix::JSONNode& source :
         {JSONUtils::LoadFromDataFile(AssetCrcFileName), JSONUtils::LoadFromDataFile(AssetCrcBackupFileName),
          JSONUtils::LoadFromResource(AssetCrcFileName, false)}) {
        if (IsObject(source)) {
            ResourcesConfig = *source.AsObject();
            return;
        }
    }
}

// Gives nothing for an empty id, an unknown id or an entry that is no object, so callers treat a
// malformed entry like an absent one. `ContainsKey` is asked first so that the lookup does not
// have to deal with a key that is not there.
std::optional<Vornix::JSONClass> AssetCrcVerifierConfig::EntryOf(const std::string& assetId) const {
    if (assetId.empty() || !ResourcesConfig.ContainsKey(assetId)) return std::nullopt;
    const Vornix::JSONNode entry = ResourcesConfig[assetId];
    return IsObject(entry) ? entry.AsObject() : std::nullopt;
}

bool AssetCrcVerifierConfig::IsInResourceConfig(const std::string& assetId) const {
    const auto entry = EntryOf(assetId);
    return entry && TextOf(*entry, CrcField).size() == kCodeLength;
}

// True also for an asset without a full-length code, because there is nothing to check it against.
// Past the first line the entry surely exists, so it is used without a test.
bool AssetCrcVerifierConfig::IsVerified(const std::string& assetId) const {
    if (!IsInResourceConfig(assetId)) return true;
    const auto entry = EntryOf(assetId);
    return entry->ContainsKey(CheckedFullField) && (*entry)[CheckedFullField].AsBool();
}

// A code counts only for the version it was stored with: one stored for version 5 is no code for
// version 6.
bool AssetCrcVerifierConfig::HaveVerifyCode(const std::string& assetId, const std::string& version) const {
    const auto entry = EntryOf(assetId);
    return entry && TextOf(*entry, VersionField) == version && TextOf(*entry, CrcField).size() == kCodeLength;
}

// True whenever a comparison is impossible: an empty id or version, no entry, or a code of the
// wrong length on either side. False therefore means that two complete codes differ. The entry's
// version is not compared; `HaveVerifyCode` does that.
bool AssetCrcVerifierConfig::IsSameVerifyCode(const std::string& assetId, const std::string& version,
                                              const std::string& crcCode) const {
    if (assetId.empty() || version.empty()) return true;
    const auto entry = EntryOf(assetId);
    if (!entry || TextOf(*entry, CrcField).size() != kCodeLength || crcCode.size() != kCodeLength) return true;
    return TextOf(*entry, CrcField) == crcCode;
}

void AssetCrcVerifierConfig::MarkVerified(const std::string& assetId) {
    if (auto entry = EntryOf(assetId)) entry->Add(CheckedFullField, Vornix::JSONData(true));
    SaveConfig();
}

// Changes the flag in memory only, unlike `MarkVerified`; it reaches the disk with the next
// `SaveConfig`.
void AssetCrcVerifierConfig::FlushVerification(const std::string& assetId) {
    if (auto entry = EntryOf(assetId)) entry->Add(CheckedFullField, Vornix::JSONData(false));
}

void AssetCrcVerifierConfig::UpdateVerifyCode(const std::string& assetId, const std::string& version,
                                              const std::string& crcCode, bool saveConfig) {
    // An empty code stands for no answer and must not overwrite a stored one.
    if (assetId.empty() || crcCode.empty()) return;
    auto entry = EntryOf(assetId);
    if (!entry) {
        entry = Vornix::JSONClass();
        // A new entry starts unchecked, so the file is compared before it counts as verified.
        entry->Add(CheckedFullField, Vornix::JSONData(false));
        ResourcesConfig.Add(assetId, *entry);
    }
    // Comes before the comparison of codes, so a new version with an unchanged code is still
    // recorded, and the checked flag is left as it was.
    if (TextOf(*entry, VersionField) != version) entry->Add(VersionField, Vornix::JSONNode(version));
    if (TextOf(*entry, CrcField) == crcCode) return;
    entry->Add(CrcField, Vornix::JSONNode(crcCode));
    if (saveConfig) SaveConfig();
}

// Lets one write run at a time, since two would compete for the same file and backup. Calls made
// meanwhile only set `changedWhileWriting_`, and `OnSaved` then writes once more: five changes
// during one write cost one further write, which holds them all.
void AssetCrcVerifierConfig::SaveConfig() {
    if (writeInProgress_) {
        changedWhileWriting_ = true;
        return;
    }
    writeInProgress_ = true;
    changedWhileWriting_ = false;
    const auto write = [](ThreadBehaviour::Job& job) {
        WriteWithBackup(std::any_cast<Vornix::JSONNode>(job.ThreadData));
    };
    ThreadBehaviour::DoInThread(write, Bind(this, [this](const ThreadBehaviour::Job&) { OnSaved(); }),
                                CopyOf(ResourcesConfig), "SaveAssetsCrc");
}

void AssetCrcVerifierConfig::OnSaved() {
    writeInProgress_ = false;
    if (changedWhileWriting_) SaveConfig();
}

// Requests

AssetCrcRequest::AssetCrcRequest(std::optional<std::string> assetId, std::optional<std::string> version, int tries)
    : AssetId(std::move(assetId)), Version(version.value_or(std::string(GameConfig::AppVersion))), Tries(tries) {
    // A request for one asset lists its own id. Without an id the list starts empty and is filled
    // through `AddAssetToRequest`.
    if (AssetId) AssetsInRequest.Add(*AssetId, Vornix::JSONNode(Version));
}

// Empty handlers are not stored, so `Broadcast` can call those in the lists without testing them.
void AssetCrcRequest::AddHandler(OnAsset onComplete, OnAsset onError) {
    if (onComplete) OnCompleteHandlers.push_back(std::move(onComplete));
    if (onError) OnErrorHandlers.push_back(std::move(onError));
}

// Counts the try before building the body. With `Tries` at 2 the first call leaves 1, so a failure
// leads to a second call, which leaves 0; the next failure ends in `Broadcast(false)`. The body is
// made anew each time from the current `AssetsInRequest`.
void AssetCrcRequest::DoRequest() {
    --Tries;
    body_ = Vornix::JSONClass();
    body_.Add("platform", Vornix::JSONNode(std::string(GameConfig::Platform)));
    body_.Add("version", Vornix::JSONNode(std::string(GameConfig::AppVersion)));
    body_.Add("resVersions", AssetsInRequest);
}

// Handlers of a request without an id receive an empty text.
void AssetCrcRequest::Broadcast(bool completed) {
    const std::string id = AssetId.value_or("");
    if (completed) {
        for (const OnAsset& handler : OnCompleteHandlers) handler(id);
        return;
    }
    if (OnRecieveError) OnRecieveError(id);
    for (const OnAsset& handler : OnErrorHandlers) handler(id);
}

void AssetCrcRequest::OnCrcRecieved(const Vornix::JSONNode& response) {
    const Vornix::JSONNode codes = response ? response[AnswerCrcField] : Vornix::JSONNode();
    // An answer without an object of codes counts as a failure and uses up a try.
    if (!IsObject(codes)) return OnCrcRecieveError(response);

    const auto answered = *codes.AsObject();
    // The one asset asked for is not in the answer, so its receiver gets an empty code.
    // `UpdateHash` leaves the stored code alone in that case.
    if (AssetId && !answered.ContainsKey(*AssetId) && OnRecieveCrc) OnRecieveCrc(*AssetId, Version, "", true);
    for (const auto& [assetId, code] : answered.KeyChilds()) {
        // Codes for assets that were not asked for are ignored.
        if (!AssetsInRequest.ContainsKey(assetId)) continue;
        // The id names the file to delete when the code has changed.
        if (!AssetManagerUtils::IsSafePathPart(AssetManagerUtils::DeleteResExtension(assetId))) {
            LogAssetError("Refused a code for the asset '{}'", assetId);
            continue;
        }
        const std::string text = code.Value();
        if (OnRecieveCrc) {
            // A code of the wrong length is passed on as empty, so it can neither replace a stored
            // code nor count as a mismatch.
            OnRecieveCrc(assetId, AssetsInRequest[assetId].Value(), text.size() == kCodeLength ? text : "", false);
        }
    }
    Broadcast(true);
}

void AssetCrcRequest::OnCrcRecieveError(const Vornix::JSONNode& /*response*/) {
    if (Tries <= 0) return Broadcast(false);
    DoRequest();
}

void MultiAssetCrcRequest::AddAssetToRequest(const BaseAssetVerifier::Versions& assetsToCheck) {
    for (const auto& [assetId, version] : assetsToCheck) AddAssetToRequest(assetId, version);
}

// `OnMultiRequest` runs before the caller's handler, so the save of the new codes has been
// requested by the time the caller hears of the result.
void MultiAssetCrcRequest::Broadcast(bool completed) {
    if (OnMultiRequest) OnMultiRequest(*this, completed);
    const auto& handler = completed ? OnCompleteHandler : OnErrorHandler;
    if (handler) handler();
}

// The verifier

AssetCrcVerifier::AssetCrcVerifier(AssetCallback deleteAsset, std::shared_ptr<IAssetVersionService> assetVersionService)
    : BaseAssetVerifier(std::move(deleteAsset), std::move(assetVersionService)) {}

// The given assets are asked for with the version to download. Those known only to the store
// follow with the application's version; the test for an existing key keeps them from replacing a
// version set in the first loop.
void AssetCrcVerifier::UpdateConfig(const std::vector<std::string>& allAssets, Done onComplete, Done onError) {
    const std::string applicationVersion = assetVersionService_->GetApplicationVersion();
    Versions versions;
    for (const std::string& assetId : allAssets) {
        if (versions.count(assetId) == 0)
            versions[assetId] = assetVersionService_->GetVersionToDownload(assetId, false);
    }
    for (const std::string& assetId : VerifierConfig->GetAllAssetIds()) {
        if (versions.count(assetId) == 0) versions[assetId] = applicationVersion;
    }
    DoMultiVerifyCodeRequest(versions, std::move(onComplete), std::move(onError));
}

void AssetCrcVerifier::DoMultiVerifyCodeRequest(const Versions& assetsToCheck, Done onComplete, Done onError) {
    auto request = std::make_shared<MultiAssetCrcRequest>(AssetCrcRequest::DefaultTries);
    request->OnMultiRequest = Bind(this, &AssetCrcVerifier::OnMultiRequest);
    request->OnCompleteHandler = std::move(onComplete);
    request->OnErrorHandler = std::move(onError);
    request->OnRecieveCrc = Bind(this, &AssetCrcVerifier::UpdateHash);
    request->AddAssetToRequest(assetsToCheck);
    request->SendRequest();
    MultiCrcRequests.push_back(std::move(request));
}

// Saves once for the whole answer, which is why `UpdateHash` passes false for saving. Whether the
// request completed or failed makes no difference.
void AssetCrcVerifier::OnMultiRequest(MultiAssetCrcRequest& request, bool /*completed*/) {
    std::erase_if(MultiCrcRequests, [&](const auto& held) { return held.get() == &request; });
    VerifierConfig->SaveConfig();
}

void AssetCrcVerifier::CheckBundleFromDisk(const std::string& assetId, const std::string& fileName,
                                           AssetCallback onComplete, AssetCallback onError) {
    const std::string version = assetVersionService_->GetVersionToDownload(assetId, false);
    // Completes at once, without reading the file, if it has passed before or if there is no code
    // for this version.
    if (VerifierConfig->IsVerified(assetId) || !VerifierConfig->HaveVerifyCode(assetId, version)) {
        if (onComplete) onComplete(assetId);
        return;
    }
    // The version is captured, so the result is judged by the version that was asked about, even
    // if the service names another one by then.
    ComputeFileCrcInThread(assetId, fileName, Bind(this, [=, this](const std::optional<std::string>& crc) {
                               OnCrcComputed(assetId, version, crc, onComplete, onError);
                           }));
}

void AssetCrcVerifier::OnCrcComputed(const std::string& assetId, const std::string& version,
                                     const std::optional<std::string>& crc, const AssetCallback& onComplete,
                                     const AssetCallback& onError) {
    // Asked again because the stored entry may have changed while the file was being read. With no
    // code left for this version there is nothing to hold against the file.
    if (!VerifierConfig->HaveVerifyCode(assetId, version)) {
        if (onComplete) onComplete(assetId);
        return;
    }
    // A file that could not be read has no code, and so no code of its own to match.
    if (crc && VerifierConfig->IsSameVerifyCode(assetId, version, *crc)) {
        if (onComplete) onComplete(assetId);
        VerifierConfig->MarkVerified(assetId);
        return;
    }
    // Reached by a differing code and by a file that could not be read; both are handed to the
    // delete callback before the error is reported.
    if (deleteAsset_) deleteAsset_(assetId);
    if (onError) onError(assetId);
}

void AssetCrcVerifier::UpdateHash(const std::string& assetId, const std::string& version, const std::string& crcCode,
                                  bool /*saveConfig*/) {
    // Has to come before `UpdateVerifyCode`, which overwrites the old code.
    if (!VerifierConfig->IsSameVerifyCode(assetId, version, crcCode)) {
        FlushBundleVerification(assetId);
        // The file is given up only if the stored code was for the same version. With code X
        // stored for version 5, an answer Y for version 5 deletes it, while an answer Y for
        // version 6 only flushes the verification.
        if (VerifierConfig->HaveVerifyCode(assetId, version) && deleteAsset_) deleteAsset_(assetId);
    }
    VerifierConfig->UpdateVerifyCode(assetId, version, crcCode, false);
}

}  // namespace Core
