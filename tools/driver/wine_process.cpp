/*
 * Starts a program through tools/wine with two pipes as its standard input and output, and
 * exchanges lines with it. Bytes read beyond the current line wait in `unread_` for the next call.
 * Closing the input is the signal to end, so the destructor depends on a program that stops when
 * its input does.
 */
#include "driver/wine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace driver {
namespace {

constexpr int kSilenceLimitMs = 60'000;

std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    // Close-on-exec keeps our ends out of the child; if it held the writing end of its own input,
    // it would never see that input end. The copies made by dup2 stay open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error{"Cannot make a pipe."};
    }
    return ends;
}

}  // namespace

std::string windowsProgram(const std::string& name) {
    return "Z:" SOURCE_DIR "/build/windows/" + name;
}

WineProcess::WineProcess(const std::string& program, std::uint16_t serverPort) {
    // Makes a write to an ended program fail with an error instead of killing the driver; this
    // holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    const auto [itsInput, ourInput] = makePipe();
    const auto [ourOutput, itsOutput] = makePipe();
    input_ = ourInput;
    output_ = ourOutput;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, itsInput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, itsOutput, STDOUT_FILENO);
    std::array<std::string, 4> words{"env", "TDSPORT=" + std::to_string(serverPort), SOURCE_DIR "/tools/wine",
                                     windowsProgram(program)};
    const std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data(),
                                         nullptr};
    const int error = posix_spawnp(&id_, "env", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With `itsOutput` still open here, read would not report the end of the program's output.
    close(itsInput);
    close(itsOutput);
    if (error != 0) {
        throw std::runtime_error{"Cannot start " + program + "."};
    }
}

WineProcess::~WineProcess() {
    // Must precede waitpid, or both sides would wait for each other.
    close(input_);
    waitpid(id_, nullptr, 0);
    close(output_);
}

void WineProcess::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    if (write(input_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error{"The program under Wine takes no input."};
    }
}

std::string WineProcess::readLine() {
    while (unread_.find('\n') == std::string::npos) {
        pollfd watched{output_, POLLIN, 0};
        std::array<char, 4096> chunk{};
        const ssize_t size =
            poll(&watched, 1, kSilenceLimitMs) > 0 ? read(output_, chunk.data(), chunk.size()) : 0;
        // Zero means a timeout or the end of the output, less than zero an error.
        if (size <= 0) {
            kill(id_, SIGKILL);
            throw std::runtime_error{"The program under Wine does not answer."};
        }
        unread_.append(chunk.data(), static_cast<std::size_t>(size));
    }
    std::string line = unread_.substr(0, unread_.find('\n'));
    // The extra 1 drops the line end: "ok\n\n" gives "ok", then an empty line.
    unread_.erase(0, line.size() + 1);
    return line;
}

}  // namespace driver
