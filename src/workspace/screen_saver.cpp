// Placeholder until the saver lands.
#include "workspace/screen_saver.h"

void run_screen_saver() {}
void reset_screen_saver() {}
