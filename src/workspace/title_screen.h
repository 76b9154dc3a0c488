#pragma once
// The title screen that opens every run: the maker's name, the version and the product
// name, the logo drawn and flown to the right, then the shimmering name until a key. It
// returns with rows 1 to 41 black but for the loading message on row 2.
void show_title_screen();

// Waits until the seconds field of the clock has moved on by n (0 or 1); a key, which is
// taken and dropped, ends it at once.
void title_pause(int n);

// Runs the maker's letters through the colours 1 to 13 until a key, which is dropped.
void shimmer_until_key();
