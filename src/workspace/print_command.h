#pragma once
// Ctrl+P as the program answers it: while colouring, the picture as it is; in the chooser,
// the blank outline of the picture under the pointer. Every print starts here, and here
// lock-print refuses it.
void print_command();
