#pragma once

#include <optional>

#include "server/sync/Synced.h"

namespace Core {

/// A record with a server id.
class BaseServerModel : public SyncModel {
public:
    std::string Criteria() const override;

    /// Absent until the server has stored the record.
    std::optional<std::string> Id;

protected:
    bool IsUnknownToServer() const override { return !Id || Id->empty(); }

private:
    BOOST_DESCRIBE_CLASS(BaseServerModel, (), (Id), (), ())
};

/// What one feature or offer keeps for the player. It travels whole, inside the envelope `ServerJsonValueModel`.
class BaseUserData : public BaseServerModel {
public:
    std::string Criteria() const override;

    std::string PromoId;

protected:
    BaseUserData() = default;

    bool IsSentWhole() const final { return true; }

private:
    BOOST_DESCRIBE_CLASS(BaseUserData, (BaseServerModel), (PromoId), (), ())
};

}  // namespace Core
