#pragma once
// What the fills and Clear changed in the colouring and sheet loops, kept step by step so
// that each can be taken back and brought back. A step keeps only the pixels it changed,
// as runs of before and after colours; at most kHistorySteps steps are kept.
#include <cstddef>

constexpr int kHistorySteps = 100;

// Forgets every step: a new picture starts a new history.
void start_history();
// Notes the screen as it is before a step.
void begin_step();
// Keeps what changed since begin_step as one step; a step that changed nothing is none.
void end_step();
// Each puts the pixels of one step back (pointer hidden meanwhile); false when there is
// nothing to take back or bring back.
bool undo_step();
bool redo_step();

// The memory the kept steps take, in bytes.
size_t history_bytes();
