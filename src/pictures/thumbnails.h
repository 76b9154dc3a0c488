#pragma once
// The small coloured sketches in the chooser's slots, drawn slot by slot.
void draw_page1_thumbnails();
void draw_page2_thumbnails();
// Page 3: each of the user's pictures scaled down into its slot.
void draw_own_thumbnails();
