#pragma once

#include "contentfolder.h"
#include "layout.h"

#include <QString>

// Whether `text` shows whole in the window's text box at `place`, with the
// window's font and the box's size: a text that would need the box's scroll
// bar does not fit.
bool fitsInBox(const QString &text, Place place);

// The same for the box a content check names: the measure a test folder's
// texts are checked with (ContentFolder::FitsInBox).
bool fitsInContentBox(const QString &text, ContentFolder::Box box);
