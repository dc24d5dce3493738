#include "util/json/JSONBinary.h"

#include <bit>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "util/files/FileSystemApi.h"
#include "util/log/AppLogger.h"
#include "util/text/Base64.h"

namespace Vornix {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from files byte for byte");

using Tag = JSONBinaryTag;

constexpr int kLengthBitsPerByte = 7;
constexpr uint8_t kLengthContinues = 1 << kLengthBitsPerByte;
constexpr int kMaxLengthBytes = 5;

void CheckDepth(int depth) {
    if (depth > kMaxDepth) throw std::length_error("The JSON tree is nested too deeply");
}

[[noreturn]] void RefuseCompression() {
    throw std::logic_error("Can't use compressed functions. Vornix is built without compression support.");
}

class Writer {
public:
    std::string BytesOf(const JSONNode& root) && {
        Write(root, 0);
        return std::move(bytes_);
    }

private:
    void Write(const JSONNode& node, int depth) {
        CheckDepth(depth);
        if (node.GetKind() == JSONNode::Kind::Array) {
            Put(Tag::Array, node.Count());
            for (const JSONNode& element : node.Childs()) Write(element, depth + 1);
        } else if (node.GetKind() == JSONNode::Kind::Object) {
            Put(Tag::Class, node.Count());
            for (const auto& [key, value] : node.AsObject()->KeyChilds()) {
                PutText(key);
                Write(value, depth + 1);
            }
        } else {
            WriteLeaf(node.Value());
        }
    }

    void WriteLeaf(const std::string& text) {
        const JSONNode leaf(text);
        const auto tryAs = [&](Tag tag, auto value) {
            if (JSONData(value).Value() != text) return false;
            Put(tag, value);
            return true;
        };
        if (tryAs(Tag::IntValue, leaf.AsInt()) || tryAs(Tag::FloatValue, leaf.AsFloat()) ||
            tryAs(Tag::LongValue, leaf.AsLong()) || tryAs(Tag::DoubleValue, leaf.AsDouble()) ||
            tryAs(Tag::BoolValue, leaf.AsBool())) {
            return;
        }
        Put(Tag::Value);
        PutText(text);
    }

    void Put(auto... values) { (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }

    void PutText(std::string_view text) {
        size_t length = text.size();
        for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
            Put(static_cast<uint8_t>(length | kLengthContinues));
        }
        Put(static_cast<uint8_t>(length));
        bytes_ += text;
    }

    std::string bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    LoadedJSON Run() {
        JSONNode root = Read(0);
        return {std::move(root), unknownTags_};
    }

private:
    JSONNode Read(int depth) {
        CheckDepth(depth);
        const auto tag = Take<Tag>();
        switch (tag) {
            case Tag::Array: return ReadArray(depth);
            case Tag::Class: return ReadObject(depth);
            case Tag::Value: return std::string(TakeText());
            case Tag::IntValue: return JSONData(Take<int32_t>());
            case Tag::DoubleValue: return JSONData(Take<double>());
            case Tag::BoolValue: return JSONData(Take<uint8_t>() != 0);
            case Tag::FloatValue: return JSONData(Take<float>());
            case Tag::LongValue: return JSONData(Take<int64_t>());
        }
        ++unknownTags_;
        Core::AppLogger::LogErrorCh(Core::CoreLoggerChannels::JSONWorker, "Error deserializing JSON. Unknown tag: {}",
                                    static_cast<int>(tag));
        return JSONData(0);
    }

    JSONNode ReadArray(int depth) {
        JSONArray array;
        for (int left = TakeCount(); left > 0; --left) array.Add(Read(depth + 1));
        return array;
    }

    JSONNode ReadObject(int depth) {
        JSONClass object;
        for (int left = TakeCount(); left > 0; --left) {
            const std::string_view key = TakeText();
            object.Add(key, Read(depth + 1));
        }
        return object;
    }

    void Require(size_t bytes) const {
        if (bytes > rest_.size()) throw std::out_of_range("The binary JSON ends early");
    }

    std::string_view TakeBytes(size_t count) {
        Require(count);
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    /// Every child takes at least one byte, which bounds the count.
    int TakeCount() {
        const int count = std::max(Take<int32_t>(), 0);
        Require(count);
        return count;
    }

    std::string_view TakeText() {
        uint64_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const auto byte = Take<uint8_t>();
            length |= static_cast<uint64_t>(byte & ~kLengthContinues) << i * kLengthBitsPerByte;
            if (byte < kLengthContinues) return TakeBytes(length);
        }
        throw std::out_of_range("A text in the binary JSON has no valid length");
    }

    std::string_view rest_;
    int unknownTags_ = 0;
};

}  // namespace

std::string Serialize(const JSONNode& root) {
    if (!root || root.GetKind() == JSONNode::Kind::Blank) return {};
    return Writer().BytesOf(root);
}

LoadedJSON Deserialize(std::string_view bytes) {
    return Reader(bytes).Run();
}

void SaveToStream(const JSONNode& root, std::ostream& stream) {
    if (!(stream << Serialize(root))) throw std::ios_base::failure("The binary JSON could not be written");
}

void SaveToFile(const JSONNode& root, const std::string& fileName) {
    using Core::FileSystemApi;
    const std::string bytes = Serialize(root);
    const std::string directory = FileSystemApi::GetFilePath(fileName);
    if (!directory.empty()) FileSystemApi::CreateDirectory(directory);
    FileSystemApi::WriteAllBytes(fileName, bytes);
}

std::string SaveToBase64(const JSONNode& root) {
    return Core::Base64::Encode(Serialize(root));
}

LoadedJSON LoadFromStream(std::istream& stream) {
    return Deserialize(std::string(std::istreambuf_iterator<char>(stream), {}));
}

LoadedJSON LoadFromFile(const std::string& fileName) {
    return Deserialize(Core::FileSystemApi::ReadAllBytes(fileName));
}

LoadedJSON LoadFromBase64(std::string_view text) {
    return Deserialize(Core::Base64::Decode(text));
}

// clang-format off
void SaveToCompressedStream(const JSONNode&, std::ostream&) { RefuseCompression(); }
void SaveToCompressedFile(const JSONNode&, const std::string&) { RefuseCompression(); }
std::string SaveToCompressedBase64(const JSONNode&) { RefuseCompression(); }
LoadedJSON LoadFromCompressedStream(std::istream&) { RefuseCompression(); }
LoadedJSON LoadFromCompressedFile(const std::string&) { RefuseCompression(); }
LoadedJSON LoadFromCompressedBase64(std::string_view) { RefuseCompression(); }
// clang-format on

}  // namespace Vornix
