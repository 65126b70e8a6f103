#pragma once

#include <string>

namespace repair {

// All that the engine asks of the screen during a run.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void showError(const std::string& description, const std::string& title) = 0;
    virtual void setProgressText(const std::string& text) = 0;
    virtual void yield() = 0;
};

}  // namespace repair
