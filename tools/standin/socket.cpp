/*
 * Wraps a TCP descriptor that closes with its owner. A listener is bound first, and accept() then
 * gives one Socket for each client, whose read() and write() block until all bytes are moved or
 * the connection fails. shutDown() ends such waits from another thread but leaves the descriptor
 * open, so its number cannot be reused while that thread still works with it.
 */
#include "standin/socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace standin {
namespace {

void switchOn(int descriptor, int level, int option) {
    const int on = 1;
    ::setsockopt(descriptor, level, option, &on, sizeof on);
}

}  // namespace

Socket Socket::listenOnLoopback(std::uint16_t port) {
    Socket listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    switchOn(listener.descriptor_, SOL_SOCKET, SO_REUSEADDR);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(listener.descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener.descriptor_, SOMAXCONN) != 0) {
        // errno is saved before the message is built, as the string's allocation could change it.
        const std::error_code cause(errno, std::generic_category());
        throw std::system_error(cause, "Cannot listen on port " + std::to_string(port));
    }
    return listener;
}

Socket::~Socket() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::uint16_t Socket::port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::optional<Socket> Socket::accept() const {
    while (true) {
        const int client = ::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            switchOn(client, IPPROTO_TCP, TCP_NODELAY);
            return Socket(client);
        }
        // A signal, or a client that gave up while queued, is no reason to stop; other errors,
        // such as the one after a shutdown, are.
        if (errno != EINTR && errno != ECONNABORTED) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> Socket::read(std::size_t size) const {
    std::string bytes(size, '\0');
    for (std::size_t filled = 0; filled < size;) {
        const ssize_t count = ::recv(descriptor_, &bytes[filled], size - filled, 0);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            // Bytes that came before the end are discarded, so a caller never sees part of a
            // block.
            return std::nullopt;
        }
    }
    return bytes;
}

void Socket::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which ends the
        // process by default.
        const ssize_t count = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return;
        }
    }
}

void Socket::shutDown() const {
    ::shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace standin
