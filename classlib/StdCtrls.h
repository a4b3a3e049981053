// The standard controls: labels, edits, memos, buttons, group boxes, radio
// buttons and groups, panels, scroll boxes and tool bars, one file pair each.
// Every text is shown as plain text.
#pragma once

#include "Buttons.h"
#include "Captions.h"
#include "Edit.h"
#include "Memo.h"
#include "Panels.h"
#include "RadioGroups.h"
#include "StringList.h"
