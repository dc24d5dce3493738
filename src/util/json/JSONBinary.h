#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "util/json/JSONNode.h"

/// The binary form of a JSON tree, which data files hold. Each node is a tag byte and then:
///
///     Array   int32 count, that many nodes
///     Class   int32 count, that many pairs of a text and a node
///     Value   a text: its length in bytes, seven bits at a time from the lowest, then UTF-8
///     others  the number itself, or one byte for a boolean
///
/// Numbers are little-endian. A leaf is stored as a number only if that gives back its exact text.
namespace Vornix {

enum class JSONBinaryTag : uint8_t { Array = 1, Class, Value, IntValue, DoubleValue, BoolValue, FloatValue, LongValue };

/// A root that holds nothing has no bytes; inside a container such a node is stored as the empty text.
std::string Serialize(const JSONNode& root);

struct LoadedJSON {
    JSONNode Root;
    int LastLoadErrorCount = 0;  // unknown tags; each was logged and read as the leaf 0
};

/// Reads one root and ignores what follows it. Throws when the bytes end early or nest too deeply.
LoadedJSON Deserialize(std::string_view bytes);

void SaveToStream(const JSONNode& root, std::ostream& stream);
/// Makes the directory if need be. The file is replaced whole or not at all.
void SaveToFile(const JSONNode& root, const std::string& fileName);
std::string SaveToBase64(const JSONNode& root);

LoadedJSON LoadFromStream(std::istream& stream);
LoadedJSON LoadFromFile(const std::string& fileName);
LoadedJSON LoadFromBase64(std::string_view text);

// There is no compressed form: all of these throw.

[[noreturn]] void SaveToCompressedStream(const JSONNode& root, std::ostream& stream);
[[noreturn]] void SaveToCompressedFile(const JSONNode& root, const std::string& fileName);
[[noreturn]] std::string SaveToCompressedBase64(const JSONNode& root);
[[noreturn]] LoadedJSON LoadFromCompressedStream(std::istream& stream);
[[noreturn]] LoadedJSON LoadFromCompressedFile(const std::string& fileName);
[[noreturn]] LoadedJSON LoadFromCompressedBase64(std::string_view text);

}  // namespace Vornix
