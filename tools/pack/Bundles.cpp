#include <algorithm>
#include <deque>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>
#include <zlib.h>

#include "Steps.h"

namespace Pack {
namespace {

using Json = nlohmann::ordered_json;

/// The game opens only bundles of the format it knows (engine/content/Bundle.cpp).
constexpr int kBundleFormat = 1;
constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;  // 1 January 1980

/// Stored, not deflated: pictures and sounds are compressed already, and no compressor's version can change the bytes.
/// `bytes` must last until the archive is closed.
void AddEntry(zip_t* archive, const std::string& path, const std::string& bytes) {
    zip_source_t* const source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    if (index < 0 || zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", path, zip_strerror(archive)));
    }
}

/// The game weighs the first three parts as one number, which a large third part would overflow, and tells versions
/// apart by all of them; so the digest is a fourth part, of 31 bits.
std::string VersionOf(std::string_view bytes) {
    return fmt::format("1.3.0.{}", std::stoul(Sha256(bytes).substr(0, 8), nullptr, 16) >> 1);
}

std::string CrcOf(std::string_view bytes) {
    return fmt::format("{:08X}", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// The list of parts that an asset framework reads beside a bundle. Ours have no parts: the bundle is its one item.
Json ManifestOf(const std::string& name, std::string_view bytes) {
    const Json item{{"assetId", name}, {"crc", CrcOf(bytes)}, {"len", bytes.size()}};
    return {{"assets", Json::array({item})}};
}

}  // namespace

void PackBundle(const fs::path& folder, std::vector<std::string> files, const fs::path& output) {
    fs::create_directories(fs::absolute(output).parent_path());
    std::deque<std::string> contents;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) throw std::runtime_error(fmt::format("cannot write {}", output.string()));

    const Json manifest{{"Format", kBundleFormat}, {"Name", output.stem().string()}};
    AddEntry(archive.get(), "bundle.json", contents.emplace_back(manifest.dump()));
    std::ranges::sort(files);
    for (const std::string& file : files) AddEntry(archive.get(), file, contents.emplace_back(ReadFile(folder / file)));

    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    std::ignore = archive.release();  // closing has freed it
}

void Publish(const std::vector<fs::path>& bundles, const fs::path& cdn) {
    const fs::path platformDir = cdn / "android";  // the name on the wire, whatever the system
    fs::remove_all(platformDir);

    Json list = Json::array();
    for (const fs::path& bundle : bundles) {
        const std::string bytes = ReadFile(bundle);
        const std::string name = bundle.stem();
        const std::string version = VersionOf(bytes);
        const fs::path folder = platformDir / version / name;
        WriteFile(folder / bundle.filename(), bytes);
        WriteFile(folder / (name + ".assetManifest"), ManifestOf(name, bytes).dump() + "\n");
        list.push_back({{"Name", name}, {"Version", version}, {"Crc", CrcOf(bytes)}});
    }
    WriteFile(cdn / "bundles.json", list.dump(2) + "\n");
}

}  // namespace Pack
