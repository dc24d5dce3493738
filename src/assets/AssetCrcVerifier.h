#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/BaseAssetVerifier.h"
#include "util/json/JSONNode.h"

namespace Core {

/// The checked bundles and their codes, kept in the data file "assets-crc" with the backup "assets-crc-bck":
/// `{"<id>": {"version": "...", "crc32": "0A1B2C3D", "checked_full": true}}`. A code counts only with eight characters.
class AssetCrcVerifierConfig : public Engine::Tracked {
public:
    static constexpr char CrcField[] = "crc32";
    static constexpr char CheckedFullField[] = "checked_full";
    static constexpr char VersionField[] = "version";
    static constexpr char AssetCrcFileName[] = "assets-crc";
    static constexpr char AssetCrcBackupFileName[] = "assets-crc-bck";

    /// From the data file, else its backup, else the built-in data of that name, else empty.
    AssetCrcVerifierConfig();

    std::vector<std::string> GetAllAssetIds() const { return ResourcesConfig.GetKeys(); }
    /// Also for an id without an entry.
    bool IsVerified(const std::string& assetId) const;
    bool HaveVerifyCode(const std::string& assetId, const std::string& version) const;
    /// True unless both codes count and differ.
    bool IsSameVerifyCode(const std::string& assetId, const std::string& version, const std::string& crcCode) const;
    /// Saves.
    void MarkVerified(const std::string& assetId);
    /// Does not save.
    void FlushVerification(const std::string& assetId);
    void UpdateVerifyCode(const std::string& assetId, const std::string& version, const std::string& crcCode,
                          bool saveConfig);
    /// On a worker, from a copy taken now. A change made while one is written is written after it.
    void SaveConfig();
    bool WriteInProgress() const { return writeInProgress_; }

    Vornix::JSONClass ResourcesConfig;

private:
    std::optional<Vornix::JSONClass> EntryOf(const std::string& assetId) const;
    bool IsInResourceConfig(const std::string& assetId) const;
    void OnSaved();

    bool writeInProgress_ = false;
    bool changedWhileWriting_ = false;
};

/// One question to a server for the codes of some bundles. Its body is built, and it is never sent: a host that has a
/// destination sends `Body()` and hands the answer to `OnCrcRecieved` or `OnCrcRecieveError`.
class AssetCrcRequest {
public:
    static constexpr char AnswerCrcField[] = "crc";
    static constexpr int DefaultTries = 3;

    using OnCode = Callback<void(const std::string& assetId, const std::string& version, const std::string& crcCode,
                                 bool saveConfig)>;
    using OnAsset = Callback<void(const std::string& assetId)>;

    AssetCrcRequest(std::optional<std::string> assetId, std::optional<std::string> version, int tries = DefaultTries);
    virtual ~AssetCrcRequest() = default;

    void SendRequest() { DoRequest(); }
    void AddHandler(OnAsset onComplete, OnAsset onError);
    virtual void Broadcast(bool completed);

    void OnCrcRecieved(const Vornix::JSONNode& response);
    void OnCrcRecieveError(const Vornix::JSONNode& response);
    const Vornix::JSONClass& Body() const { return body_; }

    OnCode OnRecieveCrc;
    OnAsset OnRecieveError;
    std::vector<OnAsset> OnCompleteHandlers;
    std::vector<OnAsset> OnErrorHandlers;
    Vornix::JSONClass AssetsInRequest;
    std::optional<std::string> AssetId;
    std::string Version;
    int Tries;

protected:
    void DoRequest();

private:
    Vornix::JSONClass body_;
};

class MultiAssetCrcRequest final : public AssetCrcRequest {
public:
    explicit MultiAssetCrcRequest(int tries) : AssetCrcRequest(std::nullopt, std::nullopt, tries) {}

    void AddAssetToRequest(const std::string& assetId, const std::string& version) {
        AssetsInRequest.Add(assetId, Vornix::JSONNode(version));
    }
    void AddAssetToRequest(const BaseAssetVerifier::Versions& assetsToCheck);
    void Broadcast(bool completed) override;

    Callback<void(MultiAssetCrcRequest&, bool)> OnMultiRequest;
    BaseAssetVerifier::Done OnCompleteHandler;
    BaseAssetVerifier::Done OnErrorHandler;
};

/// Checks cached files against the codes that a server names per bundle and version, remembers the files that have
/// passed, and deletes a bundle whose code changed or whose file fails. A file that cannot be read fails.
class AssetCrcVerifier final : public BaseAssetVerifier, public Engine::Tracked {
public:
    static constexpr int Crc32CodeLenght = 8;

    AssetCrcVerifier(AssetCallback deleteAsset, std::shared_ptr<IAssetVersionService> assetVersionService);

    void UpdateConfig(const std::vector<std::string>& allAssets, Done onComplete, Done onError) override;
    void DoMultiVerifyCodeRequest(const Versions& assetsToCheck, Done onComplete, Done onError) override;
    void FlushBundleVerification(const std::string& assetId) override { VerifierConfig->FlushVerification(assetId); }
    void CheckBundleFromDisk(const std::string& assetId, const std::string& fileName, AssetCallback onComplete,
                             AssetCallback onError) override;
    void UpdateHash(const std::string& assetId, const std::string& version, const std::string& crcCode,
                    bool saveConfig) override;

    std::vector<std::shared_ptr<MultiAssetCrcRequest>> MultiCrcRequests;
    std::shared_ptr<AssetCrcVerifierConfig> VerifierConfig = std::make_shared<AssetCrcVerifierConfig>();

private:
    void OnMultiRequest(MultiAssetCrcRequest& request, bool completed);
    void OnCrcComputed(const std::string& assetId, const std::string& version, const std::optional<std::string>& crc,
                       const AssetCallback& onComplete, const AssetCallback& onError);
};

}  // namespace Core
