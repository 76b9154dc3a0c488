// Pictures not drawn yet; each line goes when its picture gets its own file.
#include "pictures/picture_list.h"

void page2_picture9() {}
