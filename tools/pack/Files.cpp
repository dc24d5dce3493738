/*
 * Reads and writes whole files, hashes bytes, runs programs and keeps rendered results in a
 * per-user cache. A render looks up the hash of its recipe first; on a miss it runs the command,
 * finishes the output and stores the final bytes for the next build.
 */
#include "Files.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <openssl/sha.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Pack {
namespace {

/// Empty when the user has no home.
fs::path CacheDir() {
    // A variable that is set but empty counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "orbireel";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/orbireel";
    return {};
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path; making it absolute first yields the current
    // folder.
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside its target, so the rename stays within one file system, and the
    // process id keeps parallel processes off each other's drafts.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a full disk may show only now; the check has to follow it.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    fs::rename(draft, file);
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    // These pointers borrow from `command`, which outlives the child's start. It must hold at
    // least the program's name.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error(fmt::format("cannot start {}", command[0]));
    }
    // Any status but zero is a failure, be it an exit code or a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed", command[0]));
    }
}

void RenderCached(std::string_view recipe, const std::vector<std::string>& command, const fs::path& output,
                  const std::function<std::string(const std::string&)>& finish) {
    const fs::path cacheDir = CacheDir();
    const fs::path cached = cacheDir / (Sha256(recipe) + output.extension().string());
    std::error_code unreachable;
    // With the error code, a cache that cannot be examined counts as a miss instead of throwing.
    if (!cacheDir.empty() && fs::exists(cached, unreachable)) return WriteFile(output, ReadFile(cached));

    fs::create_directories(fs::absolute(output).parent_path());
    Run(command);
    std::string rendered = ReadFile(output);
    if (finish) {
        // The finished bytes are what gets cached, so a hit needs neither the command nor
        // `finish`.
        rendered = finish(rendered);
        WriteFile(output, rendered);
    }
    try {
        if (!cacheDir.empty()) WriteFile(cached, rendered);
    } catch (const std::exception&) {
        // A read-only or full cache only makes the next build slower.
    }
}

}  // namespace Pack
