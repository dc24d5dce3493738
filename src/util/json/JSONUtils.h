#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/json/JSONNode.h"

namespace Core::JSONUtils {

// Data files. A tree called N lives in the main path as N.db, in binary form, with a copy in N_backup. N.json is the
// text form that older versions kept.

inline constexpr char FILENAME_SUFIX[] = ".db";
inline constexpr char FILENAME_BACKUP_SUFIX[] = "_backup";
inline constexpr char FILENAME_DEBUG_SUFIX[] = ".json";

/// Writes the backup and then the main file, each whole or not at all. Failures are thrown.
void SaveToDataFile(const Vornix::JSONNode& json, const std::string& name);
/// Converts the text form if it finds one, and mends a damaged main file from the backup. Null when nothing is
/// readable.
Vornix::JSONNode LoadFromDataFile(const std::string& name);
/// A backup alone does not count.
bool DataFileExist(const std::string& name);
inline constexpr auto& HaveDataFile = DataFileExist;
void RemoveDataFile(const std::string& name);
/// The tree in `path` + ".db"; null when it is missing, damaged or empty.
Vornix::JSONNode ValidateFileAndLoad(const std::string& path);

// Other files

/// The content data/<name>.yaml as a tree, or with `tryDataFile` the data file of that name if there is one. Null when
/// neither exists.
Vornix::JSONNode LoadFromResource(const std::string& name, bool tryDataFile);
/// Makes a directory in the main path and gives its full path, ending in a separator.
std::string CreatePath(const std::string& path);
/// Copies a file over another. A failure is only logged.
void SaveFile(const std::string& source, const std::string& destination);
/// As text, at a full path.
void SaveToFile(const Vornix::JSONNode& json, const std::string& fileName);
Vornix::JSONNode LoadFromFile(const std::string& fileName);

// Trees

void DeleteFields(Vornix::JSONNode object, const std::vector<std::string>& fields);
std::vector<std::string> JSONArrayToList(const Vornix::JSONNode& source);
bool HasItemInJSONArray(const Vornix::JSONNode& source, const std::string& item);

/// A deep copy.
Vornix::JSONNode CloneJSON(const Vornix::JSONNode& json);
/// Compares content; the order of an object's members does not matter.
bool IsEqualJSON(const Vornix::JSONNode& oldData, const Vornix::JSONNode& newData);
/// Copies of the members of `newData` that are new or changed. Removed members are not reported.
Vornix::JSONNode GetDeltaObject(const Vornix::JSONNode& oldData, const Vornix::JSONNode& newData);
/// Puts copies of the members of `source` into `dest`, over any of the same key.
void ApplyJSON(Vornix::JSONNode dest, const Vornix::JSONNode& source);

}  // namespace Core::JSONUtils
