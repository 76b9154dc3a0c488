#pragma once
// The palette panel: 42 crayons in six rows of seven, each painted with its fill tile.
#include <string>

void build_fill_tiles();
void draw_crayons();
void paint_swatches();
void palette_pick();

// Tile of crayon row r (1..6), column c (1..7).
const std::string& fill_tile(int r, int c);
