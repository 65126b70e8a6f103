#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/login.h"
#include "standin/result.h"
#include "standin/socket.h"

// The server's side of TDS 7.4, without encryption. A malformed request throws.
namespace standin::tds {

enum class RequestType : std::uint8_t { Batch = 0x01, Attention = 0x06, Login = 0x10, Prelogin = 0x12 };

struct Request {
    RequestType type;
    std::string payload;
};

// Joins the packets of one request. Nothing once the connection has ended.
std::optional<Request> receive(const Socket& client);

Login readLogin(const Request& request);
std::string readBatch(const Request& request);

void answerPrelogin(const Socket& client);
void acceptLogin(const Socket& client, const std::string& database);
void sendResults(const Socket& client, const std::vector<Result>& results);
void sendErrors(const Socket& client, const std::vector<SqlError>& errors);
void acknowledgeAttention(const Socket& client);

}  // namespace standin::tds
