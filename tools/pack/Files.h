#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
/// Replaces the file in one step, making its folder if need be.
void WriteFile(const fs::path& file, std::string_view bytes);

/// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

/// Runs a program, without a shell, and throws unless it succeeds.
void Run(const std::vector<std::string>& command);

/// Makes `output` with `command`, unless the user's cache holds a result for `recipe`: a text of everything that the
/// result depends on. Rendering takes most of a first build, and every preset and checkout wants the same files.
/// `finish`, if given, turns what the command wrote into the result; the recipe must name it.
void RenderCached(std::string_view recipe, const std::vector<std::string>& command, const fs::path& output,
                  const std::function<std::string(const std::string&)>& finish = {});

}  // namespace Pack
