#pragma once
// The colouring on the canvas keeps itself: written after a change at most about once a
// second, and whenever the picture is left, so that page 4 of the chooser can open it again
// where the child left off. A picture never coloured is never kept; one that is left
// uncoloured again (after Clear) leaves the gallery.
#include <string>

#include "pictures/kept_colourings.h"

// The picture just drawn, uncoloured, on the canvas: a new colouring of it begins.
void start_colouring(const KeptPicture& picture);
// Opens a kept colouring: its outline, then its pixels, and its further changes keep it.
void open_kept_colouring(const KeptColouring& kept);
// What is on the canvas, when a colouring is under way.
const KeptPicture* colouring_picture();

void colouring_changed();  // after a fill, Clear, undo or redo, a stroke of the pen
void keep_when_due();      // each pass of a loop: writes what waits once its second is up
// New Picture, Quit, the end of the program: what waits is written (or the colouring,
// left uncoloured, moves out of the gallery) and everything has reached the store.
void leave_colouring();

// What the picture is called outside the program, in the names of files: "house",
// "drawing-sheet", an own picture's title made fit for a file name.
std::string picture_name_of(const KeptPicture& picture);
// The same of what is being coloured now; empty while nothing is.
std::string current_picture_name();

// What waits is written now: the page is being hidden or left.
void keep_now();
// Drops the colouring under way without keeping it: for a program started afresh.
void forget_colouring();

// Why the colouring could not be kept, while it cannot; else "".
std::string keeping_trouble();

// Draws the outline of the picture into the cleared canvas.
void draw_outline(const KeptPicture& picture);
