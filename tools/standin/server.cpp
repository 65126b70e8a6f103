/*
 * Accepts clients on loopback and answers their batches from an in-memory store. One acceptor
 * thread gives each client a Connection, whose thread logs the client in and then handles its
 * requests one at a time until the socket ends or the hook drops it. The connection threads share
 * the store, which locks itself, and the recorded statements, logins and hook, which Impl's mutex
 * guards. The end runs inwards: shutting down the listener ends the acceptor, whose connections
 * are then shut down and joined.
 */
#include "standin/server.h"

#include <atomic>
#include <iostream>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "standin/socket.h"
#include "standin/store.h"
#include "standin/tds.h"
#include "standin/tokens.h"

namespace standin {
namespace {

// One client, served on a thread of its own.
class Connection {
public:
    // The thread starts here and keeps `this`, so a Connection must stay where it was built, and
    // thread_ must be declared after the members that run() uses.
    Connection(Socket socket, std::function<void(const Socket&)> serve)
        : socket_(std::move(socket)), thread_([this, serve = std::move(serve)] { run(serve); }) {}

    // The thread, which is joined next, may be waiting for the client.
    ~Connection() { socket_.shutDown(); }

    bool finished() const { return finished_; }

private:
    void run(const std::function<void(const Socket&)>& serve) {
        // An exception that left a thread's function would end the whole process, so a malformed
        // request costs only its own connection.
        try {
            serve(socket_);
        } catch (const std::exception& error) {
            std::cerr << "The stand-in server drops a connection: " << error.what() << '\n';
        }
        // The descriptor stays open until the acceptor removes this object, which may be much
        // later, so the client is told now that the connection is over.
        socket_.shutDown();
        finished_ = true;
    }

    Socket socket_;
    std::atomic<bool> finished_ = false;
    std::jthread thread_;
};

}  // namespace

class Server::Impl {
public:
    using Hook = std::function<Verdict(const std::string&)>;

    Impl(std::string saPassword, std::uint16_t port)
        : saPassword_(std::move(saPassword)),
          listener_(Socket::listenOnLoopback(port)),
          acceptor_([this] { acceptClients(); }) {}

    // Wakes the acceptor, which is joined next.
    ~Impl() { listener_.shutDown(); }

    std::uint16_t port() const { return listener_.port(); }

    Store& store() { return store_; }

    std::vector<std::string> takeStatements() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(statements_, {});
    }

    std::vector<Login> logins() const {
        const std::scoped_lock lock(mutex_);
        return logins_;
    }

    void setHook(Hook hook) {
        // Declared before the lock, so the old hook that the swap leaves here is released after
        // the mutex, and its destructor cannot run under the lock.
        auto replacement = std::make_shared<Hook>(std::move(hook));
        const std::scoped_lock lock(mutex_);
        hook_.swap(replacement);
    }

private:
    void acceptClients() {
        // A list, because its elements never move. Leaving this function destroys it, which ends
        // and joins the remaining connections.
        std::list<Connection> connections;
        while (auto client = listener_.accept()) {
            // Finished connections go when the next client arrives. Joining them is quick, as
            // setting finished_ is the last thing that run() does.
            connections.remove_if([](const Connection& connection) { return connection.finished(); });
            connections.emplace_back(std::move(*client), [this](const Socket& socket) { serve(socket); });
        }
    }

    void serve(const Socket& client) {
        auto database = logIn(client);
        if (!database) {
            return;
        }
        while (const auto request = tds::receive(client)) {
            if (request->type == tds::RequestType::Batch) {
                const std::string batch = tds::readBatch(*request);
                if (announce(batch) == Verdict::DropConnection) {
                    return;
                }
                tds::sendResults(client, store_.execute(batch, *database));
            } else if (request->type == tds::RequestType::Attention) {
                tds::acknowledgeAttention(client);
            } else {
                tds::sendErrors(client,
                                {{SqlError::unlisted, "The stand-in server takes only SQL batches."}});
            }
        }
    }

    // Gives the database that the client starts in, or nothing if it is not let in.
    std::optional<std::string> logIn(const Socket& client) {
        auto request = tds::receive(client);
        if (request && request->type == tds::RequestType::Prelogin) {
            tds::answerPrelogin(client);
            request = tds::receive(client);
        }
        if (!request || request->type != tds::RequestType::Login) {
            return std::nullopt;
        }
        const Login login = tds::readLogin(*request);
        record(login);

        const SqlError refusal(18456, "Login failed for user '" + login.user + "'.");
        // The user name matches in any case, so SA gets in, but the password must match exactly.
        if (lowerCase(login.user) != "sa" || login.password != saPassword_) {
            tds::sendErrors(client, {refusal});
            return std::nullopt;
        }
        std::string database = login.database.empty() ? "master" : login.database;
        if (!store_.hasDatabase(database)) {
            const SqlError unknown(
                4060, "Cannot open database \"" + database + "\" requested by the login. The login failed.");
            tds::sendErrors(client, {unknown, refusal});
            return std::nullopt;
        }
        tds::acceptLogin(client, database);
        return database;
    }

    void record(const Login& login) {
        const std::scoped_lock lock(mutex_);
        logins_.push_back(login);
    }

    // Records the batch and asks the hook what to do with it.
    Verdict announce(const std::string& batch) {
        // The lock covers the recording and the copy of the pointer, not the call. The copy keeps
        // the hook alive if setHook() replaces it meanwhile.
        std::unique_lock lock(mutex_);
        statements_.push_back(batch);
        const auto hook = hook_;
        lock.unlock();
        return hook && *hook ? (*hook)(batch) : Verdict::Execute;
    }

    const std::string saPassword_;
    Store store_;

    mutable std::mutex mutex_;
    std::vector<std::string> statements_;
    std::vector<Login> logins_;
    std::shared_ptr<Hook> hook_;  // Shared, not copied, so that a hook keeps its state between calls.

    Socket listener_;
    std::jthread acceptor_;  // Last, because it uses all the rest.
};

Server::Server(std::string saPassword, std::uint16_t port)
    : impl_(std::make_unique<Impl>(std::move(saPassword), port)) {}

// Defined here because unique_ptr can destroy Impl only where it is a complete type.
Server::~Server() = default;

std::uint16_t Server::port() const {
    return impl_->port();
}

void Server::createDatabase(const std::string& name) {
    impl_->store().createDatabase(name);
}

Rows Server::sql(const std::string& database, const std::string& sqlite) {
    return impl_->store().sql(database, sqlite);
}

std::vector<std::string> Server::takeStatements() {
    return impl_->takeStatements();
}

std::vector<Login> Server::logins() const {
    return impl_->logins();
}

void Server::beforeStatement(std::function<Verdict(const std::string&)> hook) {
    impl_->setHook(std::move(hook));
}

}  // namespace standin
