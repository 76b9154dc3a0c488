#pragma once
// The title screen that opens every run.
void show_title_screen();
