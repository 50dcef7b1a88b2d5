#pragma once

#include "contentfolder.h"

// The measure a folder's texts are checked with (ContentFolder::FitsInBox):
// whether a text shows whole in the test window's box that a content check
// names. It measures with text boxes it keeps for as long as it is kept.
ContentFolder::FitsInBox testWindowFit();
