#pragma once
// The closing screen: the product name on the 80x25 character screen, then the end.
[[noreturn]] void show_closing_screen();
