/*
 * Connects the static file calls to the back end held by the service, and adds the leniency that
 * back ends need not offer, along with JSON and path splitting.
 */
#include "util/files/FileSystemApi.h"

#include "engine/base/Service.h"
#include "engine/device/DataDirectory.h"
#include "util/files/BaseFileSystemManager.h"
#include "util/json/JSONNode.h"

namespace Core {
namespace {

size_t StartOfName(std::string_view path) {
    // One "/" anywhere makes backslashes part of the names: "a/b\c" splits into "a/" and "b\c",
    // while "a\b" splits into "a\" and "b".
    const char separator = path.find('/') != path.npos ? '/' : '\\';
    const size_t last = path.rfind(separator);
    return last == path.npos ? 0 : last + 1;
}

}  // namespace

FileSystemApi::FileSystemApi()
    : manager_(std::make_unique<BaseFileSystemManager>(Engine::Service<Engine::DataDirectory>().Path())) {}

// Looked up on each call, so a newly set back end serves the next call. The reference is good only
// until the back end is replaced.
IFileSystemManager& FileSystemApi::Manager() {
    return Engine::Service<FileSystemApi>().CurrentManager();
}

void FileSystemApi::FileDelete(const std::string& path) {
    if (FileExists(path)) Manager().FileDelete(path);
}

void FileSystemApi::CreateDirectory(const std::string& path) {
    if (!DirectoryExists(path)) Manager().CreateDirectory(path);
}

void FileSystemApi::WriteAllJson(const std::string& fullPath, const Vornix::JSONNode& json) {
    WriteAllText(fullPath, json.ToString());
}

Vornix::JSONNode FileSystemApi::ReadAllJson(const std::string& fullPath) {
    const Vornix::JSONNode json = Vornix::JSON::Parse(ReadAllText(fullPath));
    return json ? json : Vornix::JSONNode::Blank();
}

std::string FileSystemApi::GetFilePath(std::string_view fileNamePath) {
    return std::string(fileNamePath.substr(0, StartOfName(fileNamePath)));
}

std::string FileSystemApi::GetFileName(std::string_view fileNamePath) {
    return std::string(fileNamePath.substr(StartOfName(fileNamePath)));
}

}  // namespace Core
