#pragma once

#include <filesystem>

namespace Engine {

/// Owns an open file of the operating system, for what streams cannot do: lock, flush to disk, say why they failed.
class Descriptor {
public:
    /// Takes the flags of `open(2)`. A new file is private to the user. Throws as `Fail` does.
    Descriptor(std::filesystem::path file, int flags);
    ~Descriptor();

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number_; }

    /// Throws the `std::filesystem::filesystem_error` for the system call that has just failed.
    [[noreturn]] void Fail(const char* what) const;

private:
    std::filesystem::path file_;
    int number_;
};

}  // namespace Engine
