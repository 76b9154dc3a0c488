#pragma once
// Sparkles and palette changes over the saved screen until the space bar.
void run_screen_saver();
void reset_screen_saver();  // the random generator back to its start value
