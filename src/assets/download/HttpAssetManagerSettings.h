#pragma once

#include "util/json/JSONNode.h"

namespace Core {

/// How a bundle is downloaded. Times are seconds.
struct HttpAssetManagerSettings {
    static constexpr int DefaultFragmentSize = 128 * 1024;
    static constexpr int DefaultRetryCount = 2;
    static constexpr float DefaultRetryDelay = 0.5f;
    static constexpr float DefaultWaitDelay = 7;
    static constexpr double DefaultTimeOut = 15;

    /// A missing key reads as 0 or false.
    void ParseSettings(const Vornix::JSONNode& node) {
        FragmentSize = node["fragmentSize"].AsInt();
        RetryInDelay = node["retryDelay"].AsFloat();  // the key names the stall limit, not `RetryDelay`
        RetryCount = node["retryCount"].AsInt();
        TimeOut = node["defaultTimeOut"].AsDouble();
        TryToMinimizeTcpLatency = node["tryToMinimizeTCPLatency"].AsBool();
        DisableCompression = node["disableCompression"].AsBool();
    }

    int FragmentSize = DefaultFragmentSize;  ///< Bytes.
    int RetryCount = DefaultRetryCount;      ///< Further attempts after the first.
    float RetryDelay = DefaultRetryDelay;    ///< Between two attempts.
    double TimeOut = DefaultTimeOut;         ///< Until the first byte.
    float RetryInDelay = DefaultWaitDelay;   ///< From any byte until the next.
    bool TryToMinimizeTcpLatency = false;
    bool DisableCompression = false;
    bool UseStreaming = true;  ///< Without it the body is held in memory, and nothing is resumed.
};

}  // namespace Core
