#pragma once
// A file dropped on the window: read as page 3 would read it, then copied into the user's
// pictures folder, never over a file there. Page 3 shows it at once when in view, else the
// next time it is drawn; nothing else changes.
#include <string>

// What came of it, in a few words for the window's title: "Added NAME to your pictures",
// or the name and why it was not. Also said on standard output or standard error.
std::string take_dropped_file(const std::string& path);
