#pragma once

#include <boost/describe.hpp>

namespace Core {

/// How far a bundle has come. The order matters: from `Downloaded` on, its file is in the cache.
enum class AssetState {
    Unknown,
    Missing,  ///< Its last download failed.
    NoCache,  ///< A load failed.
    InQueue,
    Downloading,
    Downloaded,
    Verification,
    Verified,  ///< It is opened without another CRC check.
    Loading,
    Loaded,  ///< Open in memory.
    SomeTemplatesProcessed,
    Unloading,  ///< Unloaded for good.
};
BOOST_DESCRIBE_ENUM(AssetState, Unknown, Missing, NoCache, InQueue, Downloading, Downloaded, Verification, Verified,
                    Loading, Loaded, SomeTemplatesProcessed, Unloading)

/// How a request for a bundle has ended.
BOOST_DEFINE_ENUM_CLASS(AssetLoadState, Ok, LoadImpossible, TemplateCastError, AlreadyUnloading, Missing, NoCached,
                        NotReady)

}  // namespace Core
