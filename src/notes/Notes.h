#pragma once
// Every note, help page, tip and warning, and the switch files: the one
// header a caller needs.

#include "notes/CNoteDialog.h"
#include "notes/NoteSwitch.h"
#include "notes/NotesEquations.h"
#include "notes/NotesExternal.h"
#include "notes/NotesGlobal.h"
#include "notes/NotesInputHelp.h"
#include "notes/NotesInputWarnings.h"
#include "notes/NotesLrfdHelp.h"
#include "notes/NotesProgramManager.h"
#include "notes/NotesReinforcement.h"
#include "notes/NotesResults.h"
#include "notes/NotesTips.h"
#include "notes/NotesWarnings.h"
