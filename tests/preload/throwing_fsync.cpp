// Preloaded into a run of the program: fsync throws an exception that is not the program's
// own, as a library's failure would, from deep inside Ctrl+S.
#include <stdexcept>

extern "C" int fsync(int) { throw std::runtime_error("forced \x1b[31mfailure\nof a library"); }
