/*
 * Fills in one print job and hands it to the backend: the live screen when the host status names a
 * picture, otherwise the blank outline of the chooser slot under the pointer.
 */
#include "workspace/print_command.h"

#include <vector>

#include "services/host.h"
#include "services/machine.h"
#include "services/screen.h"
#include "pictures/own_pictures.h"
#include "workspace/chooser.h"
#include "workspace/keeping.h"
#include "workspace/picture_outline.h"
#include "workspace/workspace_state.h"

void print_command() {
  if (!host_allows(platform::HostAction::Print)) return;
  const WorkspaceState& w = workspace();
  const platform::HostStatus& status = host_status();
  platform::PrintJob job;
  job.palette = screen().palette;
  if (!status.picture.empty()) {
    job.pixels = video_page0();
    job.area = status.picture_area;
    job.name = status.picture;
    backend().print(job);
    return;
  }
  if (w.activity != Activity::Chooser) return;
  const int slot = slot_at(w.mouse_x, w.mouse_y);
  const std::vector<uint8_t> outline = picture_outline(w.page, slot);
  // Where there is no picture, as in page 1's slot 15, the job still goes out, with no pixels or
  // name set here.
  if (!outline.empty()) {
    // The job only points into the outline, which therefore has to live until print is called.
    job.pixels = outline.data();
    // As the picture stands when it is being coloured.
    job.area = {15, 29, 483, 269};
    job.name = picture_name_of({w.page, slot, w.page == 3 ? own_picture(slot).name : ""});
    job.ink = platform::Ink::Outline;
  }
  backend().print(job);
}
