#pragma once
// The three polling loops. Each runs until control moves to another loop and returns
// which one, so moves between loops replace the running loop instead of nesting it.
enum class Loop { Chooser, Colouring, Sheet };

Loop chooser_loop();
Loop colouring_loop();
Loop sheet_loop();

// Runs the loops from the chooser on, until the program ends.
[[noreturn]] void run_loops();

// Fill at the pointer with the current tile, bounded by the outline colour.
void fill_at_pointer();
// Called just before (true) and after (false) every fill at the pointer, when set; lets a
// long-running test watch what the user's fills change.
extern void (*canvas_fill_watch)(bool before);
