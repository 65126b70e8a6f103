/*
 * Opens registry keys and reads their values as text. `text` fetches the raw ANSI bytes through
 * the key's handle, cuts them at the first NUL and converts them by way of wide characters. The
 * deleter of the owning pointer closes the handle.
 */
#include "platform/registry.h"

#include "platform/win32.h"

namespace platform {
namespace {

constexpr DWORD kUsualSize = 128;

std::string fromAnsi(std::string_view bytes) {
    std::wstring wide(bytes.size(), L'\0');
    const int size = static_cast<int>(bytes.size());
    // One unit per byte is room enough; double-byte characters need fewer, so the string is cut to
    // the count returned.
    wide.resize(
        static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), size)));
    return fromWide(wide);
}

}  // namespace

// Paths and value names here are ASCII, which reads the same in every ANSI code page.
std::optional<RegistryKey> RegistryKey::open(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_32KEY, &key) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return RegistryKey{key};
}

std::string RegistryKey::text(const std::string& valueName) const {
    std::string buffer;
    DWORD size = kUsualSize;
    DWORD type = 0;
    // When the buffer is too small, the call puts the needed size into `size`, and the next round
    // allocates that much.
    do {
        buffer.assign(size, ' ');
    } while (RegQueryValueExA(key_.get(), valueName.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(buffer.data()), &size) == ERROR_MORE_DATA &&
             size > buffer.size());

    // A failed query leaves the blanks untouched, which is how a missing value is recognised.
    if (buffer.find_first_not_of(' ') == std::string::npos) {
        return {};
    }
    const std::size_t end = buffer.find('\0');
    if (end == std::string::npos) {
        throw std::invalid_argument{"无效的参数：注册表值没有结束符。"};
    }
    return fromAnsi(std::string_view{buffer}.substr(0, end));
}

void RegistryKey::Close::operator()(HKEY__* key) const {
    RegCloseKey(key);
}

}  // namespace platform
