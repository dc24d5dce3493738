/*
 * Keeps JSON trees in data files and copies, compares and merges them in memory. A load prefers
 * the text form, which is converted to binary and deleted; otherwise it reads the main file and
 * falls back to the backup. Saving writes both binary files, so the load path can mend one from
 * the other. The tree functions build on each other: cloning an object applies it to an empty one,
 * applying clones each member, and a delta is made of clones of the members that compare unequal.
 */
#include "util/json/JSONUtils.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "util/files/FileSystemApi.h"
#include "util/json/JSONBinary.h"

namespace Core::JSONUtils {

using Vornix::JSONNode;

namespace {

using Kind = JSONNode::Kind;

std::string PathOf(const std::string& name) {
    return FileSystemApi::GetMainPath() + name;
}

/// Null unless the file reads without any error.
JSONNode LoadChecked(const std::string& file) {
    // Unknown tags count as damage just as an exception does, but only the exception is logged.
    try {
        const auto [root, unknownTags] = Vornix::LoadFromFile(file);
        return unknownTags == 0 ? root : JSONNode();
    } catch (const std::exception&) {
        Engine::Log::Info("can't read file: {}", file);
        return {};
    }
}

JSONNode LoadBinary(const std::string& path) {
    const std::string main = path + FILENAME_SUFIX;
    const std::string backup = path + FILENAME_BACKUP_SUFIX;
    const bool hasBackup = FileSystemApi::FileExists(backup);
    if (!hasBackup && !FileSystemApi::FileExists(main)) return {};

    // An empty tree comes back as null here, so an empty main file also leads to the backup.
    // Without a backup this result is final.
    if (JSONNode json = ValidateFileAndLoad(path); json || !hasBackup) return json;

    // Emptiness is not tested this time: an empty container in the backup is accepted and
    // returned.
    JSONNode json = LoadChecked(backup);
    // SaveFile only logs a failure, so the tree is returned even if the main file could not be
    // mended.
    if (json) SaveFile(backup, main);
    return json;
}

JSONNode MigrateText(const std::string& name) {
    const std::string file = PathOf(name) + FILENAME_DEBUG_SUFIX;
    JSONNode json = FileSystemApi::ReadAllJson(file);
    if (json.GetKind() == Kind::Blank) {
        // An unreadable text must not wipe out good data.
        if (const JSONNode binary = LoadBinary(PathOf(name))) json = binary;
    }
    SaveToDataFile(json, name);
    // Deleted only after the save, which throws on failure and so leaves the text in place for
    // another try.
    FileSystemApi::FileDelete(file);
    return json;
}

/// None when the node is not an object.
auto MembersOf(const JSONNode& node) {
    // The empty object makes loops over other kinds run zero times. The list is a snapshot, so
    // adding to the same object during such a loop does not disturb it.
    return (node.GetKind() == Kind::Object ? *node.AsObject() : Vornix::JSONClass()).KeyChilds();
}

bool IsContainer(const JSONNode& node) {
    return node.GetKind() == Kind::Array || node.GetKind() == Kind::Object;
}

}  // namespace

void SaveToDataFile(const JSONNode& json, const std::string& name) {
    // Serialized before either write, so a tree that cannot be serialized leaves both files as
    // they were.
    const std::string bytes = Vornix::Serialize(json);
    // The backup goes first: if the second write fails, the main file still holds the previous
    // tree.
    FileSystemApi::WriteAllBytes(PathOf(name) + FILENAME_BACKUP_SUFIX, bytes);
    FileSystemApi::WriteAllBytes(PathOf(name) + FILENAME_SUFIX, bytes);
}

JSONNode LoadFromDataFile(const std::string& name) {
    const std::string path = PathOf(name);
    return FileSystemApi::FileExists(path + FILENAME_DEBUG_SUFIX) ? MigrateText(name) : LoadBinary(path);
}

bool DataFileExist(const std::string& name) {
    return FileSystemApi::FileExists(PathOf(name) + FILENAME_DEBUG_SUFIX) ||
           FileSystemApi::FileExists(PathOf(name) + FILENAME_SUFIX);
}

void RemoveDataFile(const std::string& name) {
    // The backup has to go too, since LoadFromDataFile would bring the tree back from it alone.
    for (const char* suffix : {FILENAME_DEBUG_SUFIX, FILENAME_SUFIX, FILENAME_BACKUP_SUFIX}) {
        FileSystemApi::FileDelete(PathOf(name) + suffix);
    }
}

JSONNode ValidateFileAndLoad(const std::string& path) {
    const JSONNode json = LoadChecked(path + FILENAME_SUFIX);
    return json.IsEmpty() ? JSONNode() : json;
}

JSONNode LoadFromResource(const std::string& name, bool tryDataFile) {
    if (JSONNode stored = tryDataFile ? LoadFromDataFile(name) : JSONNode()) return stored;
    const auto resource = Engine::Resources::Find<Engine::Json>(name);
    // The resource takes a detour through text, so the parser's rules apply to it: members whose
    // value is "" are dropped.
    return resource ? Vornix::JSON::Parse(resource->dump()) : JSONNode();
}

std::string CreatePath(const std::string& path) {
    std::string directory = PathOf(path);
    // Either kind of separator is accepted at the end; "saves" becomes "saves/".
    if (!directory.ends_with('/') && !directory.ends_with('\\')) directory += '/';
    FileSystemApi::CreateDirectory(directory);
    return directory;
}

void SaveFile(const std::string& source, const std::string& destination) {
    try {
        // The source is read completely before the destination is touched, so an unreadable source
        // does not cost the old file.
        FileSystemApi::WriteAllBytes(destination, FileSystemApi::ReadAllBytes(source));
    } catch (const std::exception& error) {
        Engine::Log::Info("can't save file: {}, {}", destination, error.what());
    }
}

void SaveToFile(const JSONNode& json, const std::string& fileName) {
    FileSystemApi::WriteAllJson(fileName, json);
}

JSONNode LoadFromFile(const std::string& fileName) {
    return FileSystemApi::ReadAllJson(fileName);
}

// The parameter is a handle that shares its node, so the caller's tree changes.
void DeleteFields(JSONNode object, const std::vector<std::string>& fields) {
    for (const std::string& field : fields) object.Remove(field);
}

std::vector<std::string> JSONArrayToList(const JSONNode& source) {
    std::vector<std::string> texts;
    for (const JSONNode& element : source.Childs()) texts.push_back(element.Value());
    return texts;
}

bool HasItemInJSONArray(const JSONNode& source, const std::string& item) {
    return source.Contains(item);
}

JSONNode CloneJSON(const JSONNode& json) {
    // A placeholder is cloned as null too.
    if (!json) return {};
    if (json.GetKind() == Kind::Object) {
        Vornix::JSONClass copy;
        ApplyJSON(copy, json);
        return copy;
    }
    if (json.GetKind() == Kind::Array) {
        Vornix::JSONArray copy;
        for (const JSONNode& element : json.Childs()) copy.Add(CloneJSON(element));
        return copy;
    }
    return json.Value();
}

bool IsEqualJSON(const JSONNode& oldData, const JSONNode& newData) {
    if (!oldData || !newData) return oldData == newData;
    // Leaves compare as text: a number 1 equals "1", but "1" and "1.0" differ.
    if (!IsContainer(oldData) && !IsContainer(newData)) return oldData.Value() == newData.Value();
    // The member walk below follows oldData alone and would miss an extra member in newData, hence
    // the comparison of counts.
    if (oldData.GetKind() != newData.GetKind() || oldData.Count() != newData.Count()) return false;
    if (oldData.GetKind() == Kind::Array) return std::ranges::equal(oldData.Childs(), newData.Childs(), IsEqualJSON);
    return std::ranges::all_of(MembersOf(oldData),
                               [&](const auto& member) { return IsEqualJSON(member.second, newData[member.first]); });
}

JSONNode GetDeltaObject(const JSONNode& oldData, const JSONNode& newData) {
    if (!oldData) return newData.GetKind() == Kind::Object ? CloneJSON(newData) : JSONNode();
    Vornix::JSONClass delta;
    for (const auto& [key, value] : MembersOf(newData)) {
        // From {"a":"1","b":"2"} to {"a":"1","b":"3","c":"4"} the delta is {"b":"3","c":"4"}. A
        // changed nested object is included whole, which suits ApplyJSON, as that replaces whole
        // members. Null members of newData are left out.
        if (value && !IsEqualJSON(oldData[key], value)) delta.Add(key, CloneJSON(value));
    }
    return delta;
}

void ApplyJSON(JSONNode dest, const JSONNode& source) {
    for (const auto& [key, value] : MembersOf(source)) dest.Add(key, CloneJSON(value));
}

}  // namespace Core::JSONUtils
