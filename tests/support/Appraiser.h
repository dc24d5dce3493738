#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "localserver/Store.h"
#include "slots/engine/data/ReelMatrix.h"

namespace Testing {

/// Prices windows in coins from a machine's data on the server, by code that the game does not share.
class Appraiser {
public:
    /// `machine` must outlive it.
    Appraiser(const LocalServer::Json& machine, int64_t totalBet);

    /// Each takes a window as it lands, before a 3x3 wild spreads.
    int64_t Price(const SlotsEngine::ReelMatrix& window) const { return PriceLines(window) + PriceScatters(window); }
    int64_t PriceLines(const SlotsEngine::ReelMatrix& landed) const;
    int64_t PriceScatters(const SlotsEngine::ReelMatrix& landed) const;

private:
    SlotsEngine::ReelMatrix Spread(SlotsEngine::ReelMatrix window) const;
    std::set<int> Listed(const std::string& path) const;
    bool IsWild(int icon) const;
    bool StandsIn(int wild, int icon) const;
    int64_t Pays(int icon, int count) const;
    int64_t PriceLine(const SlotsEngine::ReelMatrix& window, const LocalServer::Json& line) const;

    const LocalServer::Json& machine_;
    const LocalServer::Json& special_;
    int64_t lineBet_;
};

}  // namespace Testing
