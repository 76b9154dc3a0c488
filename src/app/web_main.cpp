// The browser's entry: the program on the page's backend, then the page offers another run.
#include "platform/web/web_backend.h"
#include "services/machine.h"
#include "workspace/program.h"

int main() {
  // The page's handlers keep calling in after the run, so the backend is never destroyed.
  static std::unique_ptr<platform::Backend> web = platform::make_web_backend();
  attach_backend(web.get());
  int status = run_program();
  platform::web_program_ended(status);
  return status;
}
