#pragma once

#include "contentfolder.h"

#include <QString>

// Whether `text` shows whole in the test window's box that a content check
// names: the measure a folder's texts are checked with
// (ContentFolder::FitsInBox).
bool fitsInTestWindow(const QString &text, ContentFolder::Box box);
