#include "platform/single_instance.h"

#include "platform/win32.h"

namespace platform {

InstanceClaim::InstanceClaim(std::string_view name) {
    const std::wstring wideName = toWide(name);
    // This fails, with the same meaning, when the mutex belongs to an instance with higher rights.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, wideName.c_str());
    const bool taken = GetLastError() == ERROR_ALREADY_EXISTS;
    mutex_.reset(mutex);
    if (taken) {
        // Holding on would keep the name taken after its owner has ended.
        mutex_.reset();
    }
}

void InstanceClaim::Close::operator()(void* handle) const {
    CloseHandle(handle);
}

}  // namespace platform
