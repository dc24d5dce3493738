#include "util/files/PlayerFiles.h"

namespace Core::PlayerFiles {

std::string PathOf(std::string_view key) {
    const bool namesDirectory = key == "." || key == "..";
    std::string path = FileSystemApi::GetMainPath();
    for (const char c : key) {
        // The escape character itself too, or two keys could share a file.
        if (namesDirectory || c == '/' || c == '\\' || c == '\0' || c == '%') {
            path += fmt::format("%{:02X}", static_cast<int>(c));
        } else {
            path += c;
        }
    }
    return path;
}

bool HasFile(std::string_view key) {
    return FileSystemApi::FileExists(PathOf(key));
}

void RemoveFiles(std::string_view key) {
    // The backup first: left alone by a crash, it would bring back older content.
    FileSystemApi::FileDelete(PathOf(key) + PlayerFilesConst::Backup);
    FileSystemApi::FileDelete(PathOf(key));
}

}  // namespace Core::PlayerFiles
