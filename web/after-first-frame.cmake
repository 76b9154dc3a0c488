# Writes OUT, a script for the page that runs the scripts IN (a list), in their order, once
# the program's first frame is out (page.js), as if each were loaded then: each in a
# function of its own, where the program's Module is still the one a `var Module` finds.
#   cmake -DOUT=file -DIN=a.js;b.js -P after-first-frame.cmake
file(WRITE ${OUT} "// Made by web/after-first-frame.cmake from the page's scripts that the first frame need not wait for.\n"
                  "Module.page.afterFirstFrame(function () {\n")
foreach(script ${IN})
  file(READ ${script} text)
  file(APPEND ${OUT} "(function (Module) {\n${text}})(Module);\n")
endforeach()
file(APPEND ${OUT} "});\n")
