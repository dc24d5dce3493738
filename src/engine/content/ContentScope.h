#pragma once

namespace Engine {

class Package;

/// What the names in one content file refer to.
class ContentScope {
public:
    explicit ContentScope(Package& home) : home_(&home) {}

    Package& Home() const { return *home_; }

private:
    Package* home_;
};

}  // namespace Engine
