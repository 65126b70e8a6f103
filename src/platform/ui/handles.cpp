/*
 * Frees each handle type that Owned can hold with the Windows call that matches it.
 */
#include "platform/ui/handles.h"

#include <windows.h>

#include <commctrl.h>

namespace ui {

void Release::operator()(HBITMAP bitmap) const {
    DeleteObject(bitmap);
}

void Release::operator()(HBRUSH brush) const {
    DeleteObject(brush);
}

// Suits a context from CreateCompatibleDC; one from GetDC needs ReleaseDC instead.
void Release::operator()(HDC memoryContext) const {
    DeleteDC(memoryContext);
}

void Release::operator()(HFONT font) const {
    DeleteObject(font);
}

void Release::operator()(HICON icon) const {
    DestroyIcon(icon);
}

void Release::operator()(HIMAGELIST images) const {
    ImageList_Destroy(images);
}

}  // namespace ui
