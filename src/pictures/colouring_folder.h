#pragma once
// Where the desktop keeps colourings: one indexed-colour PNG each in
// $XDG_DATA_HOME/tintavel/colourings (or a folder named on the command line), written
// crash-safe by a thread of its own so that no fill waits for the disk. A colouring
// taken out of the gallery goes to the folder's removed/ subfolder, never away.
#include <string>
#include <string_view>
#include <vector>

#include "pictures/kept_colourings.h"

// $XDG_DATA_HOME/tintavel/colourings, else ~/.local/share/tintavel/colourings; empty when
// neither can be told.
std::string user_colourings_folder();

// The file of a colouring: its pixels with the program's palette, and text chunks that
// name the format's version and the picture.
std::string colouring_png(const KeptColouring& c);
// "" with `out` filled, else why the bytes are not a kept colouring.
std::string read_colouring_png(std::string_view bytes, KeptColouring& out);

// The newest `newest` kept colourings of the folder, reading no more files than they need.
// Every file looked at and left out is named on standard error with the reason, and in
// `left_out` when given. A missing folder has none, in silence.
std::vector<KeptColouring> read_colourings_folder(const std::string& folder, int newest,
                                                  std::vector<std::string>* left_out = nullptr);

// The store that keeps colourings in the folder (made when first needed).
ColouringStore colourings_folder_store(const std::string& folder);
