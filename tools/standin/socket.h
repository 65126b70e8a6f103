#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace standin {

// A blocking TCP socket that child processes do not inherit.
class Socket {
public:
    // Port 0 picks a free one.
    static Socket listenOnLoopback(std::uint16_t port);

    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~Socket();

    std::uint16_t port() const;

    // Nothing once the socket is shut down.
    std::optional<Socket> accept() const;

    // Exactly `size` bytes, or nothing once the connection has ended.
    std::optional<std::string> read(std::size_t size) const;

    // A peer that has gone is no error here: the next read tells.
    void write(std::string_view bytes) const;

    // Also wakes a thread that is waiting in another member.
    void shutDown() const;

private:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace standin
