#pragma once

#include <memory>
#include <optional>
#include <string>

struct HKEY__;

namespace platform {

// A key under HKEY_LOCAL_MACHINE, as a 32-bit program sees it, open for reading values.
class RegistryKey {
public:
    static std::optional<RegistryKey> open(const std::string& path);

    // A value of any type, read as text up to its NUL; empty if there is no such value.
    // Throws std::invalid_argument for data that holds no NUL.
    std::string text(const std::string& valueName) const;

private:
    explicit RegistryKey(HKEY__* key) : key_{key} {}

    struct Close {
        void operator()(HKEY__* key) const;
    };
    std::unique_ptr<HKEY__, Close> key_;
};

}  // namespace platform
