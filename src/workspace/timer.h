#pragma once
// The countdown timer in the timer box: minutes of the time of day counted down to an
// alarm tune, re-armed after every alarm until set idle.
void reset_timer();  // idle, as at start-up
void set_timer();
void timer_tick();
void sound_alarm();
int timer_minutes();  // the number last entered
