/*
 * Reads a client's TDS messages and writes the server's answers. receive() joins packets into one
 * Request, which readLogin() or readBatch() then decodes. Each answer is built whole in a Writer,
 * and send() then cuts it into packets, so an exception while building leaves nothing half sent.
 * Except for the prelogin, an answer is a series of tokens that ends with a Done, by which the
 * client knows that nothing more follows. Numbers are little-endian except in packet headers and
 * the prelogin, and text is UTF-16, converted to and from the UTF-8 used elsewhere.
 */
#include "standin/tds.h"

#include <bit>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/text.h"

namespace standin::tds {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t packetSize = 4096;
constexpr std::size_t headerSize = 8;
constexpr std::uint8_t responsePacket = 0x04;
constexpr std::uint8_t lastPacket = 0x01;

constexpr std::uint8_t columnsToken = 0x81;
constexpr std::uint8_t errorToken = 0xAA;
constexpr std::uint8_t loginAckToken = 0xAD;
constexpr std::uint8_t rowToken = 0xD1;
constexpr std::uint8_t environmentToken = 0xE3;
constexpr std::uint8_t doneToken = 0xFD;

constexpr unsigned doneMore = 0x01;
constexpr unsigned doneError = 0x02;
constexpr unsigned doneCount = 0x10;
constexpr unsigned doneAttention = 0x20;

constexpr std::uint8_t integerType = 0x26;
constexpr std::uint8_t nvarcharType = 0xE7;
constexpr std::size_t maxTextLength = 4000;
constexpr std::size_t maxNameLength = 128;

// Both constants contain zero bytes, so they need the sv suffix: a view made from a plain literal
// would stop at the first.
constexpr auto collation = "\x09\x04\xD0\x00\x34"sv;  // SQL_Latin1_General_CP1_CI_AS
constexpr auto serverVersion = "\x0B\x00\x00\x00"sv;  // 11.0, the first with TDS 7.4

// The first byte is the lowest: 34 12 gives 0x1234. at() throws when a message is too short, which
// ends the connection.
std::size_t readNumber(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::size_t number = 0;
    for (std::size_t i = 0; i < size; ++i) {
        number |= std::size_t{static_cast<std::uint8_t>(bytes.at(offset + i))} << (8 * i);
    }
    return number;
}

std::string readText(std::string_view bytes) {
    std::u16string text;
    for (std::size_t offset = 0; offset < bytes.size(); offset += 2) {
        text += static_cast<char16_t>(readNumber(bytes, offset, 2));
    }
    return platform::toUtf8(text);
}

// Builds a little-endian payload.
class Writer {
public:
    Writer& number(std::uint64_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            bytes_ += static_cast<char>(value >> (8 * i));
        }
        return *this;
    }

    Writer& byte(std::uint64_t value) { return number(value, 1); }

    Writer& raw(std::string_view bytes) {
        bytes_ += bytes;
        return *this;
    }

    Writer& characters(std::u16string_view text) {
        for (const char16_t unit : text) {
            number(unit, 2);
        }
        return *this;
    }

    // The length goes in one byte and counts UTF-16 units, not bytes, so the cut to 128 also keeps
    // it in range.
    Writer& name(std::string_view text) {
        const auto wide = platform::toUtf16(text).substr(0, maxNameLength);
        return byte(wide.size()).characters(wide);
    }

    // The two-byte size is written ahead of the body, so the body is first built in a Writer of
    // its own and must stay below 65,536 bytes.
    Writer& token(std::uint8_t type, const Writer& body) {
        return byte(type).number(body.bytes_.size(), 2).raw(body.bytes_);
    }

    std::string_view bytes() const { return bytes_; }

private:
    std::string bytes_;
};

void send(const Socket& client, const Writer& response) {
    Writer packets;
    std::string_view rest = response.bytes();
    for (std::size_t id = 1; !rest.empty(); ++id) {
        // A packet carries at most 4088 bytes after its header: 5000 bytes go out as 4088 and 912,
        // with lengths 4096 and 920, and only the second is marked last.
        const auto part = rest.substr(0, packetSize - headerSize);
        rest.remove_prefix(part.size());
        const std::size_t length = headerSize + part.size();
        packets.byte(responsePacket).byte(rest.empty() ? lastPacket : 0);
        packets.byte(length >> 8).byte(length);  // Packet headers are big-endian.
        packets.number(0, 2).byte(id).byte(0).raw(part);
    }
    client.write(packets.bytes());
}

void writeDone(Writer& out, unsigned status, std::uint64_t rowCount = 0) {
    out.byte(doneToken).number(status, 2).number(0, 2).number(rowCount, 8);
}

void writeError(Writer& out, const SqlError& error) {
    constexpr int state = 1;
    constexpr int severity = 16;
    constexpr int line = 1;
    const auto message = platform::toUtf16(error.what()).substr(0, maxTextLength);

    Writer body;
    body.number(static_cast<std::uint64_t>(error.number()), 4).byte(state).byte(severity);
    body.number(message.size(), 2).characters(message);
    body.name("standin").name("").number(line, 4);
    out.token(errorToken, body);
}

void writeDatabaseChange(Writer& out, const std::string& database) {
    constexpr int databaseChange = 1;
    out.token(environmentToken, Writer().byte(databaseChange).name(database).name(""));
}

// The integer types are numbered by their sizes.
enum class ColumnType : std::uint8_t { Text, Int = 4, BigInt = 8 };

// SQLite gives types to values, not to columns, so a column gets the narrowest that holds all its values.
ColumnType typeOf(const Rows& rows, std::size_t column) {
    // With 1, NULL and 3000000000 the column becomes BigInt; one string anywhere makes it Text. A
    // column without rows, or with nothing but NULLs, stays Int.
    auto type = ColumnType::Int;
    for (const Row& row : rows) {
        if (std::holds_alternative<std::string>(row[column])) {
            return ColumnType::Text;
        }
        const auto* integer = std::get_if<std::int64_t>(&row[column]);
        if (integer != nullptr && !std::in_range<std::int32_t>(*integer)) {
            type = ColumnType::BigInt;
        }
    }
    return type;
}

void writeColumn(Writer& out, const std::string& name, ColumnType type) {
    constexpr int userType = 0;
    constexpr int nullable = 1;
    out.number(userType, 4).number(nullable, 2);
    if (type == ColumnType::Text) {
        out.byte(nvarcharType).number(2 * maxTextLength, 2).raw(collation);
    } else {
        out.byte(integerType).byte(static_cast<std::size_t>(type));
    }
    out.name(name);
}

void writeText(Writer& out, const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) {
        // This length stands for NULL, while an empty string has length 0.
        out.number(0xFFFF, 2);
        return;
    }
    const auto* integer = std::get_if<std::int64_t>(&value);
    const auto text =
        platform::toUtf16(integer != nullptr ? std::to_string(*integer) : std::get<std::string>(value));
    if (text.size() > maxTextLength) {
        throw std::length_error("a text value is longer than 4000 characters");
    }
    out.number(2 * text.size(), 2).characters(text);
}

void writeValue(Writer& out, const Value& value, ColumnType type) {
    if (type == ColumnType::Text) {
        writeText(out, value);
    } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        const auto size = static_cast<std::size_t>(type);
        // The value follows its own length, so 7 in an Int column is 04 07 00 00 00. Negative
        // numbers keep their two's complement form in the low bytes.
        out.byte(size).number(static_cast<std::uint64_t>(*integer), size);
    } else {
        out.byte(0);
    }
}

void writeRows(Writer& out, const Result& result) {
    std::vector<ColumnType> types;
    out.byte(columnsToken).number(result.columns.size(), 2);
    for (const std::string& name : result.columns) {
        // types.size() is the index of the column in hand, as each round adds one type. The types
        // are settled before the first row is written because the column descriptions precede the
        // rows.
        types.push_back(typeOf(result.rows, types.size()));
        writeColumn(out, name, types.back());
    }
    for (const Row& row : result.rows) {
        out.byte(rowToken);
        for (std::size_t column = 0; column < row.size(); ++column) {
            writeValue(out, row[column], types[column]);
        }
    }
}

void writeResult(Writer& out, const Result& result, unsigned status) {
    const bool isQuery = !result.columns.empty();
    if (isQuery) {
        writeRows(out, result);
    }
    if (result.error) {
        writeError(out, *result.error);
        writeDone(out, status | doneError);
    } else if (result.newDatabase) {
        writeDatabaseChange(out, *result.newDatabase);
        writeDone(out, status);
    } else {
        writeDone(out, status | doneCount,
                  isQuery ? result.rows.size() : static_cast<std::uint64_t>(result.rowsChanged));
    }
}

}  // namespace

std::optional<Request> receive(const Socket& client) {
    std::string payload;
    while (const auto header = client.read(headerSize)) {
        // High byte first: 01 2C is 300, which counts the header and leaves 292 bytes to read.
        const std::size_t length = readNumber(*header, 2, 1) << 8 | readNumber(*header, 3, 1);
        // Otherwise the subtraction below would wrap round to a huge unsigned size.
        if (length < headerSize) {
            throw std::runtime_error("a packet is shorter than its header");
        }
        const auto part = client.read(length - headerSize);
        if (!part) {
            break;
        }
        payload += *part;
        if ((readNumber(*header, 1, 1) & lastPacket) != 0) {
            return Request{static_cast<RequestType>(header->front()), std::move(payload)};
        }
    }
    return std::nullopt;
}

Login readLogin(const Request& request) {
    // The fixed part of a login gives each text's offset and its length in characters.
    constexpr std::size_t userEntry = 40;
    constexpr std::size_t passwordEntry = 44;
    constexpr std::size_t databaseEntry = 68;
    // An entry of 5E 00 02 00 means 4 bytes at offset 94. An offset beyond the payload throws,
    // while a length that runs past its end is cut.
    const auto field = [&bytes = request.payload](std::size_t entry) {
        return bytes.substr(readNumber(bytes, entry, 2), 2 * readNumber(bytes, entry + 2, 2));
    };

    // The client swaps the halves of each byte of the password, then XORs it with A5.
    std::string password = field(passwordEntry);
    // Undone in reverse order: 'a' is 61, swapped 16, sent as B3; here B3 XOR A5 is 16, and the
    // rotation by four bits gives 61 again.
    for (char& byte : password) {
        byte = static_cast<char>(std::rotl(static_cast<std::uint8_t>(byte ^ 0xA5), 4));
    }
    return {readText(field(userEntry)), readText(password), readText(field(databaseEntry))};
}

std::string readBatch(const Request& request) {
    // The text follows a block of headers that begins with its own size.
    const std::string_view bytes = request.payload;
    // The size includes its own four bytes, so 16 00 00 00 puts the text at offset 22.
    return readText(bytes.substr(readNumber(bytes, 0, 4)));
}

// The offsets count from the start of the answer: two entries of 5 bytes and the closing FF take
// 11, and the version's 4 + 2 bytes bring the encryption byte to 17. Another entry would move them
// both.
void answerPrelogin(const Socket& client) {
    constexpr int encryptionNotSupported = 2;
    Writer out;
    out.raw("\x00\x00\x0B\x00\x06"sv);  // The version: at offset 11, 6 bytes.
    out.raw("\x01\x00\x11\x00\x01"sv);  // Encryption: at offset 17, 1 byte.
    out.byte(0xFF);
    out.raw(serverVersion).number(0, 2).byte(encryptionNotSupported);
    send(client, out);
}

void acceptLogin(const Socket& client, const std::string& database) {
    constexpr int collationChange = 7;
    constexpr int tsqlInterface = 1;
    constexpr auto tdsVersion = "\x74\x00\x00\x04"sv;

    Writer out;
    writeDatabaseChange(out, database);
    out.token(environmentToken, Writer().byte(collationChange).byte(collation.size()).raw(collation).byte(0));
    out.token(loginAckToken, Writer().byte(tsqlInterface).raw(tdsVersion).name("standin").raw(serverVersion));
    writeDone(out, 0);
    send(client, out);
}

void sendResults(const Socket& client, const std::vector<Result>& results) {
    Writer out;
    for (const Result& result : results) {
        // Comparing addresses finds the last result, whose Done must lack the doneMore flag, or
        // the client would wait for another.
        writeResult(out, result, &result == &results.back() ? 0 : doneMore);
    }
    // A batch may give no results, and the client still waits for a Done.
    if (results.empty()) {
        writeDone(out, 0);
    }
    send(client, out);
}

void sendErrors(const Socket& client, const std::vector<SqlError>& errors) {
    Writer out;
    for (const SqlError& error : errors) {
        writeError(out, error);
    }
    writeDone(out, doneError);
    send(client, out);
}

// A connection's requests are handled one at a time, so by now the batch before this one has run
// and been answered.
void acknowledgeAttention(const Socket& client) {
    Writer out;
    writeDone(out, doneAttention);
    send(client, out);
}

}  // namespace standin::tds
