#pragma once
// The main screen, drawn once at start-up from nothing, in a fixed order.
void draw_main_screen();
