#pragma once

#include <memory>

// Declared as <windows.h> declares them, so that the program's windows need not see that header.
struct HBITMAP__;
struct HBRUSH__;
struct HDC__;
struct HFONT__;
struct HICON__;
struct HWND__;
struct tagMSG;
struct _IMAGELIST;  // NOLINT(bugprone-reserved-identifier)

namespace ui {

struct Release {
    void operator()(HBITMAP__* bitmap) const;
    void operator()(HBRUSH__* brush) const;
    void operator()(HDC__* memoryContext) const;
    void operator()(HFONT__* font) const;
    void operator()(HICON__* icon) const;
    void operator()(_IMAGELIST* images) const;
};

template <typename Handle>
using Owned = std::unique_ptr<Handle, Release>;

}  // namespace ui
