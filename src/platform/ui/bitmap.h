#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ui {

// Four bytes a pixel, top row first.
struct Bitmap {
    int width;
    int height;
    std::vector<std::uint8_t> bits;
};

// By resource name.
using DecodedPictures = std::map<std::string, Bitmap>;

}  // namespace ui
