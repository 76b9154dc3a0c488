#pragma once
// The options a parent sets once. They come from the machine's settings file, then the
// user's, then the command line, each overriding what came before key by key. A settings
// file holds `key = value` lines and `#` comments; a line it cannot use is named with its
// file and number, and the rest still applies.
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Settings {
  bool fullscreen = false;
  int scale = 0;  // the window in units of 640x480; 0 is the largest that fits
  bool mute = false;
  bool keyboard_pointer = false;
  std::vector<std::string> pictures;  // folders shown beside the user's own
  std::string colourings;  // where colourings are kept; empty: the user's data folder
  bool lock_quit = false, lock_save = false, lock_print = false, kiosk = false;
  // Where each key's value came from ("FILE:LINE" or "command line"); a key that is not
  // here has its default.
  std::map<std::string, std::string> origin;
};

// The origin of what the command line sets.
inline constexpr const char* kCommandLine = "command line";

// Sets `key` from a settings file's `value`; empty when that worked, else what is allowed.
std::string set_setting(Settings& s, std::string_view key, std::string_view value, const std::string& where);

// A yes-or-no key, which the command line takes as --KEY and --no-KEY.
bool is_yes_no_key(std::string_view key);

// Kiosk is full screen with Quit locked, whatever else says otherwise; call it once all
// the settings are in.
void settle_kiosk(Settings& s);

// Applies the lines of a settings file's text; each line it cannot use adds one problem,
// "FILE:LINE: why".
void apply_settings_text(std::string_view text, const std::string& file, Settings& s,
                         std::vector<std::string>& problems);

// Applies the file at `path`; a file that is not there is no problem.
void apply_settings_file(const std::string& path, Settings& s, std::vector<std::string>& problems);

// /etc/tintavel/tintavel.conf; a test names another with TINTAVEL_MACHINE_SETTINGS.
std::string machine_settings_path();
// $XDG_CONFIG_HOME/tintavel/tintavel.conf, else ~/.config/...; empty without either.
std::string user_settings_path();

// The settings in force as settings lines, each saying where its value came from.
std::string describe_settings(const Settings& s, const std::vector<std::string>& files);
