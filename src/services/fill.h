#pragma once
// Flood fill of an area with a solid colour or a fill tile: a scanline fill with a
// first-in first-out queue of spans that carries a span on only where painting it changed
// something, so which pixels a press changes depends on what the area already shows.

#include <optional>
#include <string_view>

#include "services/screen.h"

// Solid fill. paint -1 is the foreground colour; border -1 is the paint colour itself.
// Leaves the pen at the seed and the current graphics colour at the paint colour.
void fill_area(Point seed, int paint, int border);

// Pattern fill with a tile of 1..255 bytes, four a pixel row, laid on the screen (not on the
// area). border -1 is the foreground colour. A tile row equal to the background row (the
// first four bytes of `background`, or four zero bytes) carries the fill across the rows it
// paints even where they do not change.
void fill_area_with_tile(Point seed, std::string_view tile, int border,
                         std::optional<std::string_view> background = std::nullopt);
