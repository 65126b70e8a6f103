// The driver's eyes and hands under Wine. It knows nothing of Quonrel: it starts programs, looks at windows
// from outside, and presses keys and mouse buttons.

#include "driver/protocol.h"
#include "platform/win32.h"

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <objidl.h>
#include <psapi.h>
#include <winternl.h>

#include <gdiplus.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace {

using driver::Record;
using platform::fromWide;
using platform::required;
using platform::toWide;
using Records = std::vector<Record>;
using TextBuffer = std::array<wchar_t, 256>;

// Handles travel as decimal numbers like all other figures, and handleIn() turns them back.
template <typename Value>
std::string field(Value value) {
    if constexpr (std::is_pointer_v<Value>) {
        return std::to_string(reinterpret_cast<std::uintptr_t>(value));
    } else {
        return std::to_string(value);
    }
}

// Text that is no number makes std::stoull throw, which answer() reports as a failure.
template <typename Handle = HWND>
Handle handleIn(const std::string& text) {
    return reinterpret_cast<Handle>(std::stoull(text));
}

std::string classOf(HWND window) {
    TextBuffer name{};
    GetClassNameW(window, name.data(), name.size());
    return fromWide(name.data());
}

// A caption is read without asking the program, which may be busy.
std::string textOf(HWND window) {
    if (GetAncestor(window, GA_ROOT) == window) {
        TextBuffer caption{};
        InternalGetWindowText(window, caption.data(), caption.size());
        return fromWide(caption.data());
    }
    // The extra unit is for the terminating null. Unlike the caption above, this waits until the
    // program handles its messages.
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return fromWide(text.c_str());
}

// The order of the fields is a contract with Desktop::look, which reads them by position. If the
// thread cannot be queried, the structure stays zero and the window counts as not current.
Record describe(HWND window, const std::string& text, const RECT& area) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    // The casts to DWORD keep styles unsigned: one with only the top bit set is written as
    // 2147483648, not as a negative number that the reader would misread.
    return {field(window),
            classOf(window),
            text,
            field(area.left),
            field(area.top),
            field(area.right - area.left),
            field(area.bottom - area.top),
            field(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE))),
            field(static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE))),
            field(GetWindow(window, GW_OWNER)),
            field(window == thread.hwndActive || window == thread.hwndFocus)};
}

RECT onScreen(HWND window, RECT area) {
    // A RECT is laid out as two points, so both corners are moved in one call.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

DWORD processIdOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

// The visible children of a window, or of the desktop, topmost first.
std::vector<HWND> visibleChildren(HWND parent) {
    std::vector<HWND> children;
    // The lambda captures nothing, as a Windows callback must, so the list travels through the
    // LPARAM.
    const auto collect = [](HWND child, LPARAM list) {
        // This is false also for a child whose parent is hidden, so controls on a hidden page are
        // left out.
        if (IsWindowVisible(child)) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        }
        return TRUE;
    };
    const auto list = reinterpret_cast<LPARAM>(&children);
    // EnumChildWindows goes down through all levels, so controls nested in other controls are
    // found too.
    parent ? EnumChildWindows(parent, collect, list) : EnumWindows(collect, list);
    return children;
}

Records windows(const Record& request) {
    // The handle is the one that start() gave out. Windows know their process only by id, so the
    // ids are compared.
    const DWORD process = GetProcessId(handleIn<HANDLE>(request.at(1)));
    Records found;
    for (HWND window : visibleChildren(nullptr)) {
        RECT client{};
        // The client area starts at 0,0 and needs onScreen() to become a place to click. A window
        // that closes during the loop has no area and is skipped.
        if (processIdOf(window) == process && GetClientRect(window, &client)) {
            found.push_back(describe(window, textOf(window), onScreen(window, client)));
        }
    }
    return found;
}

Records controls(const Record& request) {
    Records found;
    for (HWND control : visibleChildren(handleIn(request.at(1)))) {
        RECT area{};
        // The window rectangle is already in screen coordinates, unlike the client area in
        // windows().
        GetWindowRect(control, &area);
        found.push_back(describe(control, textOf(control), area));
    }
    return found;
}

// The messages of the common controls take pointers into the control's own process.
class RemoteCall {
public:
    // Opens the control's process and reserves one Block there for all the calls. The initialisers
    // rely on the order of the members: process_ must be set before block_ is allocated in it.
    explicit RemoteCall(HWND control)
        : control_{control},
          process_{required(OpenProcess(PROCESS_ALL_ACCESS, FALSE, processIdOf(control)), "OpenProcess")},
          block_{static_cast<Block*>(
              VirtualAllocEx(process_, nullptr, sizeof(Block), MEM_COMMIT, PAGE_READWRITE))} {}
    ~RemoteCall() {
        // With MEM_RELEASE the size must be 0; the whole reservation goes, and the handle must
        // still be open for it.
        VirtualFreeEx(process_, block_, 0, MEM_RELEASE);
        CloseHandle(process_);
    }

    // The text is the first member of Block, so the two share one address.
    wchar_t* textAddress() const { return reinterpret_cast<wchar_t*>(block_); }
    std::string text() const { return fromWide(read<TextBuffer>(block_).data()); }

    std::string textFrom(UINT message, WPARAM w) const {
        SendMessageW(control_, message, w, reinterpret_cast<LPARAM>(textAddress()));
        return text();
    }

    // Copies the structure into the other process, lets the control fill it, and copies it back.
    // Data must be plain and fit the 256 bytes of the block. A pointer inside it must be an
    // address in that process, such as textAddress().
    template <typename Data>
    Data send(UINT message, WPARAM w, Data data) const {
        WriteProcessMemory(process_, &block_->data, &data, sizeof data, nullptr);
        SendMessageW(control_, message, w, reinterpret_cast<LPARAM>(&block_->data));
        return read<Data>(&block_->data);
    }

private:
    struct Block {
        TextBuffer text;
        std::array<std::byte, 256> data;
    };

    template <typename Data>
    Data read(const void* address) const {
        Data data{};
        ReadProcessMemory(process_, address, &data, sizeof data, nullptr);
        return data;
    }

    HWND control_;
    HANDLE process_;
    Block* block_;
};

// The entries of a combo box, the rows of a list view, the columns of its header, the buttons of a toolbar
// or the panels of a status bar.
Records items(const Record& request) {
    HWND control = handleIn(request.at(1));
    const RemoteCall remote{control};
    const std::string kind = classOf(control);
    Records found;
    // Controls report areas relative to themselves, so each is moved to the screen here. Apart
    // from text and area, an item carries the fields of its control.
    const auto add = [&](const std::string& text, const RECT& area) {
        found.push_back(describe(control, text, onScreen(control, area)));
    };
    const auto count = [&](UINT message) {
        return static_cast<WPARAM>(SendMessageW(control, message, 0, 0));
    };

    if (kind == WC_COMBOBOXA) {
        for (WPARAM i = 0; i < count(CB_GETCOUNT); ++i) {
            TextBuffer text{};
            // Windows itself carries this text between processes, so a local buffer will do. The
            // entry gets an empty area at the control's top left corner, as its place in the list
            // is not asked for.
            SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            add(fromWide(text.data()), {});
        }
    } else if (kind == WC_LISTVIEWA) {
        LVITEMW row{};
        row.pszText = remote.textAddress();
        row.cchTextMax = std::tuple_size_v<TextBuffer>;
        for (WPARAM i = 0; i < count(LVM_GETITEMCOUNT); ++i) {
            // row is passed by value, so each round starts from the same request. Its subitem is
            // 0, which means the first column.
            remote.send(LVM_GETITEMTEXTW, i, row);
            // The left field of the RECT also says which part is wanted; 0 asks for the bounds of
            // the entire row.
            add(remote.text(), remote.send(LVM_GETITEMRECT, i, RECT{}));
        }
    } else if (kind == WC_HEADERA) {
        HDITEMW column{};
        // The mask tells the header which fields to fill; without it no text would come back.
        column.mask = HDI_TEXT;
        column.pszText = remote.textAddress();
        column.cchTextMax = std::tuple_size_v<TextBuffer>;
        for (WPARAM i = 0; i < count(HDM_GETITEMCOUNT); ++i) {
            remote.send(HDM_GETITEMW, i, column);
            add(remote.text(), remote.send(HDM_GETITEMRECT, i, RECT{}));
        }
    } else if (kind == TOOLBARCLASSNAMEA) {
        for (WPARAM i = 0; i < count(TB_BUTTONCOUNT); ++i) {
            // A button is fetched by its index, but its caption by its command id, so the
            // structure must be read first.
            const TBBUTTON button = remote.send(TB_GETBUTTON, i, TBBUTTON{});
            const auto command = static_cast<WPARAM>(button.idCommand);
            const std::string caption =
                button.fsStyle & BTNS_SEP ? "" : remote.textFrom(TB_GETBUTTONTEXTW, command);
            add(caption, remote.send(TB_GETITEMRECT, i, RECT{}));
        }
    } else if (kind == STATUSCLASSNAMEA) {
        for (WPARAM i = 0; i < count(SB_GETPARTS); ++i) {
            add(remote.textFrom(SB_GETTEXTW, i), remote.send(SB_GETRECT, i, RECT{}));
        }
    }
    // A control of some other class gives an empty list, not an error.
    return found;
}

// For a virtual key, key is set and scan is 0; for a character it is the reverse, with the UTF-16
// unit in scan. SendInput returns how many events it took, so 0 is a failure.
void sendKey(WORD key, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki = {key, scan, flags, 0, 0};
    required(SendInput(1, &input, sizeof input), "SendInput");
}

// Presses the keys in their order and lets them go in the reverse.
Records press(const Record& request) {
    for (std::size_t i = 1; i < request.size(); ++i) {
        sendKey(static_cast<WORD>(std::stoi(request[i])), 0, 0);
    }
    // Entry 0 is the command name, so the loop stops at 1. Alt and F4 are sent as 18 down, 115
    // down, 115 up, 18 up.
    for (std::size_t i = request.size(); i-- > 1;) {
        sendKey(static_cast<WORD>(std::stoi(request[i])), 0, KEYEVENTF_KEYUP);
    }
    return {};
}

Records type(const Record& request) {
    // Characters go in as text, whatever the keyboard layout. One outside the basic plane is sent
    // as its two surrogates, one after the other.
    for (const wchar_t unit : toWide(request.at(1))) {
        sendKey(0, unit, KEYEVENTF_UNICODE);
        sendKey(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
    return {};
}

Records click(const Record& request) {
    const auto absolute = [](const std::string& pixel, int metric) {
        // mouse_event divides the screen into 65536 steps each way. The added half aims at the
        // middle of the pixel: pixel 100 of 1024 gives 6432, which maps back to 100.5 and so to
        // pixel 100. Pixels must stay below 32768, or the product overflows an int.
        return static_cast<DWORD>((std::stoi(pixel) * 0x10000 + 0x8000) / GetSystemMetrics(metric));
    };
    // Two clicks follow each other at once and at the same spot, so the program takes them for a
    // double click.
    for (int clicks = std::stoi(request.at(3)); clicks > 0; --clicks) {
        for (const DWORD event : {DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}}) {
            mouse_event(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | event, absolute(request.at(1), SM_CXSCREEN),
                        absolute(request.at(2), SM_CYSCREEN), 0, 0);
        }
    }
    return {};
}

// Asks Wine so little that it hardly slows the program that is being timed.
Records readyInFront(const Record& request) {
    HWND window = GetForegroundWindow();
    // The caption is compared without troubling the program, so one that is still busy or not in
    // front costs it nothing.
    if (!window || textOf(window) != request.at(1) || !IsWindowVisible(window)) {
        return {};
    }
    // Does nothing in the window, but returns only when its thread handles messages again, and
    // that is what ready means here.
    SendMessageW(window, WM_NULL, 0, 0);
    return {{field(window)}};
}

Records post(const Record& request) {
    // Only puts the message in the queue, so the probe stays free even if the program opens a
    // dialog in reply.
    required(PostMessageW(handleIn(request.at(1)), std::stoul(request.at(2)), std::stoull(request.at(3)), 0),
             "PostMessage");
    return {};
}

// The program may answer only after a question to the user, so the answer is fetched with a later request.
std::optional<LRESULT> sessionAnswer;

Records queryEndSession(const Record& request) {
    // Forgets an earlier answer, so that endSessionAnswer() cannot give it out for this question.
    sessionAnswer.reset();
    // Returns at once. The callback runs later, on this thread, and only while the thread looks at
    // its messages.
    SendMessageCallbackW(
        handleIn(request.at(1)), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
        [](HWND, UINT, ULONG_PTR, LRESULT answer) { sessionAnswer = answer; }, 0);
    return {};
}

Records endSessionAnswer(const Record& /*request*/) {
    MSG message;
    // Peeking is what lets the waiting callback run; the message itself does not matter. Until the
    // answer is there the result is empty, and the driver asks again.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    return sessionAnswer ? Records{{field(*sessionAnswer)}} : Records{};
}

// What the screen shows of a window, frame included.
std::unique_ptr<Gdiplus::Bitmap> capture(HWND window) {
    RECT area{};
    required(GetWindowRect(window, &area), "GetWindowRect");
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // Copies from the screen, not from the window, so whatever covers the window is in the picture
    // too.
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // A bitmap must not be selected into a device context when GDI+ takes it over or when it is
    // deleted, so the context goes first.
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    auto picture = std::make_unique<Gdiplus::Bitmap>(bitmap, nullptr);
    DeleteObject(bitmap);
    return picture;
}

Records screenshot(const Record& request) {
    constexpr CLSID pngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    // Throws if the file cannot be written, so the driver does not go on to read an old picture.
    required(capture(handleIn(request.at(1)))->Save(toWide(request.at(2)).c_str(), &pngEncoder, nullptr) ==
                 Gdiplus::Ok,
             "Bitmap::Save");
    return {};
}

// "red", "yellow" or "blue", whichever an icon control shows most of, or "none" if it holds no icon.
Records hue(const Record& request) {
    if (SendMessageW(handleIn(request.at(1)), STM_GETICON, 0, 0) == 0) {
        return {{"none"}};
    }
    const auto picture = capture(handleIn(request.at(1)));
    // The extra entry sets a threshold: with 5 red pixels and nothing else it still wins with its
    // 20, and the caller learns that the icon is not there yet.
    std::map<std::string, int> pixels{{"not painted yet", 20}};
    for (UINT y = 0; y < picture->GetHeight(); ++y) {
        for (UINT x = 0; x < picture->GetWidth(); ++x) {
            Gdiplus::Color c;
            picture->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &c);
            // The margins leave out greys and white. 255,220,0 counts as yellow, since red and
            // green both exceed blue by more than 80; 220,30,30 counts as red, since green does
            // not.
            if (c.GetR() > c.GetB() + 80) {
                ++pixels[c.GetG() > c.GetB() + 80 ? "yellow" : "red"];
            } else if (c.GetB() > c.GetR() + 40) {
                ++pixels["blue"];
            }
        }
    }
    return {{std::ranges::max_element(pixels, {}, [](const auto& entry) { return entry.second; })->first}};
}

// Removes a key from the 32-bit view, and, if a value name and bytes follow, creates it anew with that value.
Records resetKey(const Record& request) {
    const std::wstring path = toWide(request.at(1));
    // Comes first in both cases, so that no other value of an old key survives. A key that does
    // not exist is no obstacle.
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), KEY_WOW64_32KEY, 0);
    if (request.size() > 2) {
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY,
                        nullptr, &key, nullptr);
        const std::wstring name = toWide(request[2]);
        const std::string& bytes = request.at(4);
        // The request holds path, name, kind and content, in that order. Text is stored as UTF-16
        // with its null, so three letters take 8 bytes; for the other kind the bytes go in
        // unchanged.
        const std::wstring text = toWide(bytes);
        const LSTATUS result = request.at(3) == "text"
                                   ? RegSetKeyValueW(key, nullptr, name.c_str(), REG_SZ, text.c_str(),
                                                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)))
                                   : RegSetKeyValueW(key, nullptr, name.c_str(), REG_BINARY, bytes.data(),
                                                     static_cast<DWORD>(bytes.size()));
        // Closed before the result is checked, as required() may throw.
        RegCloseKey(key);
        required(result == ERROR_SUCCESS, "RegSetKeyValue");
    }
    return {};
}

// These handles stay open until the probe ends, so a program's exit code can still be asked for
// after it has ended.
std::vector<HANDLE> started;

Records start(const Record& request) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    required(CreateProcessW(toWide(request.at(1)).c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process),
             "CreateProcess");
    // Only the process handle is used later; the thread runs on without this one.
    CloseHandle(process.hThread);
    started.push_back(process.hProcess);
    return {{field(process.hProcess)}};
}

Records exitCode(const Record& request) {
    auto* const process = handleIn<HANDLE>(request.at(1));
    DWORD code = 0;
    // The wait of 0 only tests whether the program has ended. The exit code alone would not do,
    // because a running process reports 259, which could also be a real code.
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0 && GetExitCodeProcess(process, &code);
    return ended ? Records{{field(code)}} : Records{};
}

// Wine's GetGuiResources always answers 0, so the entries of the process's GDI handle table are counted.
int gdiHandlesOf(HANDLE process) {
    // Mirrors an entry of the table in the other process, so the order and sizes of the fields
    // must stay: 24 bytes each, or 1572864 for all 65536.
    struct Entry {
        std::uint64_t object;
        std::uint32_t owner;
        std::uint16_t unique;
        std::uint8_t type;
        std::uint8_t flags;
        std::uint64_t userPointer;
    };
    constexpr std::size_t tableOffsetInPeb = 0xF8;

    PROCESS_BASIC_INFORMATION basics{};
    NtQueryInformationProcess(process, ProcessBasicInformation, &basics, sizeof basics, nullptr);
    void* table = nullptr;
    // Two steps: first the table's address out of the process environment block, then the table.
    // If the first fails, the address stays null and the second read throws.
    ReadProcessMemory(process, reinterpret_cast<char*>(basics.PebBaseAddress) + tableOffsetInPeb, &table,
                      sizeof table, nullptr);
    std::vector<Entry> entries(0x10000);
    required(ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(Entry), nullptr),
             "ReadProcessMemory");
    // An entry of type 0 is free.
    return static_cast<int>(
        std::ranges::count_if(entries, [](const Entry& entry) { return entry.type != 0; }));
}

// USER handles come from one table for all programs, whose gaps are filled first. After taking more handles
// than it has gaps, the highest index tells how many are held by others.
int userHandlesInUse() {
    // There must be more menus than gaps. If others hold 300 handles, the 4000 menus fill every
    // gap and the highest index becomes 4299; 4299 + 1 - 4000 gives 300 again.
    std::vector<HMENU> menus(4000);
    std::ranges::generate(menus, CreateMenu);
    int highest = 0;
    for (HMENU menu : menus) {
        // The low word of a handle holds its index, doubled and shifted by 0x20: 8630 stands for
        // index 4299.
        highest = std::max(highest, (LOWORD(reinterpret_cast<std::uintptr_t>(menu)) - 0x20) / 2);
        DestroyMenu(menu);
    }
    return highest + 1 - static_cast<int>(menus.size());
}

Records usage(const Record& request) {
    auto* const process = handleIn<HANDLE>(request.at(1));
    PROCESS_MEMORY_COUNTERS memory{};
    required(GetProcessMemoryInfo(process, &memory, sizeof memory), "GetProcessMemoryInfo");
    // Desktop::usage reads these by position: kilobytes, GDI handles, USER handles. The last
    // figure is for the desktop as a whole, not for this process.
    return {{field(memory.WorkingSetSize / 1024), field(gdiHandlesOf(process)), field(userHandlesInUse())}};
}

// Runs the command named by the first field. An unknown name or a missing field throws like any
// failed call, and every such exception becomes a failure record, which Desktop::ask throws again
// on its side. The probe itself goes on.
Records answer(const Record& request) {
    static const std::map<std::string, Records (*)(const Record&)> commands{
        {"click", click},
        {"controls", controls},
        {"endSessionAnswer", endSessionAnswer},
        {"exitCode", exitCode},
        {"hue", hue},
        {"items", items},
        {"readyInFront", readyInFront},
        {"post", post},
        {"press", press},
        {"queryEndSession", queryEndSession},
        {"resetKey", resetKey},
        {"start", start},
        {"screenshot", screenshot},
        {"type", type},
        {"usage", usage},
        {"windows", windows}};
    try {
        return commands.at(request.at(0))(request);
    } catch (const std::exception& error) {
        return {{std::string{driver::kFailure}, error.what()}};
    }
}

}  // namespace

int main(int argc, char** /*argv*/) {
    // Text mode would turn each line feed into two characters on the way out, and the reader would
    // no longer see an empty line as empty.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    // Without this, Windows may scale coordinates, and clicks and captures would miss their place.
    SetProcessDPIAware();
    GetDesktopWindow();
    // With any argument the probe serves no requests; it only stays alive until it is stopped from
    // outside.
    if (argc > 1) {
        std::cout << "keeping the desktop open" << std::endl;
        Sleep(INFINITE);
    }

    ULONG_PTR gdiplus = 0;
    const Gdiplus::GdiplusStartupInput options;
    // Must come before the first request, as screenshot() and hue() use GDI+ bitmaps.
    Gdiplus::GdiplusStartup(&gdiplus, &options, nullptr);

    for (std::string line; std::getline(std::cin, line);) {
        for (const Record& record : answer(driver::decode(line))) {
            std::cout << driver::encode(record) << '\n';
        }
        // The empty line ends the answer, even one without records, and endl flushes it; otherwise
        // the driver would wait for a line that is still in the buffer.
        std::cout << std::endl;
    }
    // Reached when the driver closes the input. Termination is only begun by the first call, so
    // the wait makes sure that each program is gone before the probe is.
    for (HANDLE process : started) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, INFINITE);
    }
}
