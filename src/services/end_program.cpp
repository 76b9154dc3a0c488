/*
 * Music is stopped first, because the throw leaves at once.
 */
#include "services/end_program.h"

#include "services/errors.h"
#include "services/music.h"

void end_program() {
  stop_music();
  throw ProgramExit{0};
}
