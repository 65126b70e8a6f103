#include <stdexcept>

#include "app/edition.h"
#include "platform/registry.h"

namespace modVersion {

std::string getRegString(const std::string& keyPath, const std::string& valueName,
                         const std::function<void(const std::string&)>& showError) {
    // The ERP is a 32-bit program, so its uninstall key is in the 32-bit view.
    const auto key = platform::RegistryKey::open(keyPath);
    try {
        return key ? key->text(valueName) : "";
    } catch (const std::exception& error) {
        showError(std::string{"6:"} + error.what());
        return "";
    }
}

}  // namespace modVersion
