#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace driver {

// The path under which Wine finds a program of build/windows.
std::string windowsProgram(const std::string& name);

// A console program under Wine, talked to in lines. For it and its children, "(local)" is `serverPort`.
class WineProcess {
public:
    WineProcess(const std::string& program, std::uint16_t serverPort);

    // Ends the program's input and waits for it to end.
    ~WineProcess();
    WineProcess(const WineProcess&) = delete;
    WineProcess& operator=(const WineProcess&) = delete;

    void writeLine(const std::string& line) const;

    // Throws if the program ends, or stays silent for a minute.
    std::string readLine();

private:
    pid_t id_ = 0;
    int input_;
    int output_;
    std::string unread_;
};

}  // namespace driver
