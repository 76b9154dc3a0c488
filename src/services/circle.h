#pragma once
// Circles, ellipses and elliptic arcs: a midpoint walk over one octant, an aspect factor
// that shortens one axis, and an integer arc position around the circle that decides which
// points of an arc are set and where radius lines are drawn.

#include "services/screen.h"

// Resolves the centre (it stays the pen), keeps the options as the graphics state's circle
// options and draws in colour (-1: the foreground colour), which becomes the current
// graphics colour. A negative angle draws a radius line to that end of the arc.
void draw_circle(Point centre, float radius, int colour, CircleOptions options = {});
