#pragma once
// Drawing-command strings: a compact polyline language ("c7 bg5r57u28l57d28") that draws
// from the pen in the current graphics colour and leaves both where its last command put
// them, so consecutive strings and the plots, lines and circles around them chain.
//
// Scale and angle persist in screen().g.draw between strings; the B and N prefixes do not.
// Every error is "Illegal function call", raised after the commands before it have drawn.

#include <string_view>

void run_drawing_commands(std::string_view commands);
