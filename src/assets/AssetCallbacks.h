#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"

namespace Engine {
class Bundle;
}

namespace Core {

/// A bundle's file, open in memory; null for one that could not be opened.
using BundleHandle = std::shared_ptr<Engine::Bundle>;

using AssetCallback = Callback<void(const std::string& assetId)>;
using AssetErrorCallback = Callback<void(const std::string& assetId, const std::string& error)>;
using AssetOpenedCallback = Callback<void(const std::string& assetId, const BundleHandle& handle)>;

}  // namespace Core
