#pragma once
// Stops queued music and ends the program with status 0; the last screen stays.
[[noreturn]] void end_program();
