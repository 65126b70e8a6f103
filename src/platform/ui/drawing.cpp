/*
 * Turns twips into device pixels and makes the bitmaps, fonts and icons that windows need, each
 * owned by the caller. For a picture, drawPicture finds the embedded resource, looks at its first
 * bytes, and either replays it as a metafile or decodes it into a bitmap kept in the caller's
 * cache. Decoding goes through COM, so the calling thread must have initialised COM first.
 */
#include "platform/ui/drawing.h"

#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace ui {
namespace {

using Microsoft::WRL::ComPtr;
using platform::required;

constexpr int kTwipsPerInch = 1440;
constexpr int kPointsPerInch = 72;
constexpr std::array<BYTE, 4> kPlaceableSignature{0xD7, 0xCD, 0xC6, 0x9A};
constexpr std::size_t kPlaceableHeaderSize = 22;

// The program is aware of the system's DPI, which does not change while it runs.
int screenDpi() {
    static const int dpi = [] {
        const Owned<HDC__> screen{required(CreateCompatibleDC(nullptr), "CreateCompatibleDC")};
        return GetDeviceCaps(screen.get(), LOGPIXELSY);
    }();
    return dpi;
}

// The span points into the module's own image: nothing is copied, nothing needs freeing, and the
// bytes must not be written to.
std::span<BYTE> resourceBytes(const char* name) {
    HRSRC resource =
        required(FindResourceW(nullptr, platform::toWide(name).c_str(), RT_RCDATA), "FindResource");
    return {static_cast<BYTE*>(LockResource(LoadResource(nullptr, resource))),
            SizeofResource(nullptr, resource)};
}

BITMAPINFO trueColour(int width, int height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    return format;
}

void decoded(HRESULT result) {
    if (FAILED(result)) {
        throw std::runtime_error{"无法读取图片，错误 " + std::to_string(result) + "。"};
    }
}

Bitmap decode(std::span<BYTE> file) {
    ComPtr<IWICImagingFactory> factory;
    decoded(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
    ComPtr<IWICStream> stream;
    decoded(factory->CreateStream(&stream));
    decoded(stream->InitializeFromMemory(file.data(), static_cast<DWORD>(file.size())));
    // Left to choose, the factory would first read up on every codec installed, which slows the start.
    ComPtr<IWICBitmapDecoder> decoder;
    // A first byte of 'G' selects GIF; a file that starts with anything else is handed to the JPEG
    // decoder. The file must not be empty.
    decoded(CoCreateInstance(file.front() == 'G' ? CLSID_WICGifDecoder : CLSID_WICJpegDecoder, nullptr,
                             CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&decoder)));
    decoded(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand));
    ComPtr<IWICBitmapFrameDecode> frame;
    decoded(decoder->GetFrame(0, &frame));
    ComPtr<IWICFormatConverter> source;
    decoded(factory->CreateFormatConverter(&source));
    // Blue, green, red, alpha is the byte order of a 32-bit DIB, so drawBitmap can use the pixels
    // unchanged, whatever palette or depth the file had.
    decoded(source->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                               WICBitmapPaletteTypeCustom));

    UINT width = 0;
    UINT height = 0;
    decoded(source->GetSize(&width, &height));
    const UINT stride = width * 4;
    std::vector<BYTE> bits(std::size_t{stride} * height);
    decoded(source->CopyPixels(nullptr, stride, static_cast<UINT>(bits.size()), bits.data()));

    return {static_cast<int>(width), static_cast<int>(height), std::move(bits)};
}

void drawBitmap(HDC target, const Bitmap& bitmap, const RECT& box) {
    const BITMAPINFO format = trueColour(bitmap.width, bitmap.height);
    SetStretchBltMode(target, HALFTONE);
    StretchDIBits(target, box.left, box.top, box.right - box.left, box.bottom - box.top, 0, 0, bitmap.width,
                  bitmap.height, bitmap.bits.data(), &format, DIB_RGB_COLORS, SRCCOPY);
}

// The records set their own window origin and extent, so the viewport alone stretches them.
void drawMetafile(HDC target, std::span<const BYTE> records, const RECT& box) {
    const std::unique_ptr<HMETAFILE__, decltype(&DeleteMetaFile)> metafile{
        required(SetMetaFileBitsEx(static_cast<UINT>(records.size()), records.data()), "SetMetaFileBitsEx"),
        DeleteMetaFile};
    // The records alter the context as they play; restoring it keeps their settings from reaching
    // whatever is drawn next.
    const int saved = SaveDC(target);
    // Must come before the viewport extent, which Windows ignores in the fixed mapping modes.
    SetMapMode(target, MM_ANISOTROPIC);
    SetViewportOrgEx(target, box.left, box.top, nullptr);
    SetViewportExtEx(target, box.right - box.left, box.bottom - box.top, nullptr);
    PlayMetaFile(target, metafile.get());
    RestoreDC(target, saved);
}

}  // namespace

int pixels(int twips) {
    // MulDiv rounds to the nearest and multiplies in 64 bits. At 96 DPI, 100 twips are 6.67 pixels
    // and give 7.
    return MulDiv(twips, screenDpi(), kTwipsPerInch);
}

RECT pixels(const Box& box) {
    // Edges are rounded, not sizes, so boxes that touch in twips still touch in pixels. At 96 DPI,
    // left 100 and width 100 give edges 7 and 13, a width of 6.
    return {pixels(box.left), pixels(box.top), pixels(box.left + box.width), pixels(box.top + box.height)};
}

Owned<HBITMAP__> createCanvas(int width, int height) {
    const BITMAPINFO format = trueColour(width, height);
    void* bits = nullptr;
    return Owned<HBITMAP__>{
        required(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0), "CreateDIBSection")};
}

Owned<HFONT__> createFont(const Font& font) {
    LOGFONTW description{};
    // A negative height asks for the character height without internal leading. At 96 DPI, 9
    // points give -12.
    description.lfHeight = -std::lround(font.points * screenDpi() / kPointsPerInch);
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = GB2312_CHARSET;
    // Copying adds no terminator; the zeroed structure supplies it, as at most 31 of the 32
    // characters are filled.
    platform::toWide(font.face).copy(description.lfFaceName, LF_FACESIZE - 1);
    return Owned<HFONT__>{required(CreateFontIndirectW(&description), "CreateFontIndirect")};
}

Owned<HICON__> loadIcon(const char* resource, int size) {
    // Loaded without LR_SHARED, so the icon is the caller's to destroy.
    HANDLE icon =
        LoadImageW(GetModuleHandleW(nullptr), platform::toWide(resource).c_str(), IMAGE_ICON, size, size, 0);
    return Owned<HICON__>{static_cast<HICON>(required(icon, "LoadImage"))};
}

void drawPicture(HDC target, const char* resource, const RECT& box, DecodedPictures& cache) {
    const std::span<BYTE> file = resourceBytes(resource);
    if (std::ranges::equal(file.first(kPlaceableSignature.size()), kPlaceableSignature)) {
        drawMetafile(target, file.subspan(kPlaceableHeaderSize), box);
        return;
    }
    // Only decoded images are cached; a metafile is replayed from its resource each time.
    if (!cache.contains(resource)) {
        cache.emplace(resource, decode(file));
    }
    drawBitmap(target, cache.at(resource), box);
}

}  // namespace ui
