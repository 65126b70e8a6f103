#pragma once

#include <memory>
#include <string_view>

namespace platform {

// While it lives, no other process of this logon session can claim the same name.
class InstanceClaim {
public:
    explicit InstanceClaim(std::string_view name);

    bool anotherIsRunning() const { return !mutex_; }

private:
    struct Close {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Close> mutex_;
};

}  // namespace platform
