#pragma once

// For the sources of platform/ui only.

#include "platform/ui/bitmap.h"
#include "platform/ui/design.h"
#include "platform/ui/handles.h"
#include "platform/win32.h"

namespace ui {

int pixels(int twips);
RECT pixels(const Box& box);

inline COLORREF toColorRef(Colour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

Owned<HBITMAP__> createCanvas(int width, int height);
Owned<HFONT__> createFont(const Font& font);
Owned<HICON__> loadIcon(const char* resource, int size);

// Stretches an embedded JPEG, GIF or placeable metafile into `box`.
void drawPicture(HDC target, const char* resource, const RECT& box, DecodedPictures& cache);

}  // namespace ui
