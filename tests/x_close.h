#pragma once
// What a window manager sends when its close button is pressed (WM_DELETE_WINDOW), for the
// real-window tests on a bare X server, where no window manager runs. Apart from the tests
// because Xlib's names (Window, Display) clash with theirs.
#include <string>

// False when the display cannot be opened.
bool ask_window_to_close(const std::string& display, unsigned long window);
