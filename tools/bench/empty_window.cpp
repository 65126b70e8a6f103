// The floor for start-up: the least that a Win32 program does to put a window on the screen.

#include <windows.h>

int main() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = L"Empty";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"Empty", L"Empty", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150, 590, 430,
                                nullptr, nullptr, nullptr, nullptr);
    UpdateWindow(window);

    MSG message;
    while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
}
