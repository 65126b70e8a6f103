#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standin/login.h"
#include "standin/value.h"

namespace standin {

enum class Verdict { Execute, DropConnection };

// A stand-in for SQL Server, for development only. It speaks TDS on loopback and executes the little
// T-SQL that Quonrel uses on SQLite databases held in memory. Every member may be called from any thread.
class Server {
public:
    // Listens on 127.0.0.1, on a free port unless given one. The database "master" exists from the start.
    explicit Server(std::string saPassword, std::uint16_t port = 0);
    ~Server();

    std::uint16_t port() const;

    void createDatabase(const std::string& name);

    // Set-up and read-back: runs statements in SQLite's own dialect inside one database, unrecorded.
    // Returns the rows of the last one, and throws on an error.
    Rows sql(const std::string& database, const std::string& sqlite);

    // The batches received since the last call, character for character.
    std::vector<std::string> takeStatements();

    // Every login attempt, refused ones too.
    std::vector<Login> logins() const;

    // The hook is called on the connection's thread after a batch is recorded and before it runs.
    // No lock is held, so it may block and use the other members; it must return for the server to end.
    void beforeStatement(std::function<Verdict(const std::string&)> hook);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
