#pragma once
// The numbered notes of the slip-circle search, "Note #10" to "Note #96",
// and the choice of note by the status code of a circle.

#include "notes/CNoteDialog.h"

KOLV_PLAIN_NOTE(CNote10);
KOLV_PLAIN_NOTE(CNote20);
KOLV_PLAIN_NOTE(CNote22);
KOLV_PLAIN_NOTE(CNote25);
KOLV_PLAIN_NOTE(CNote30);
KOLV_PLAIN_NOTE(CNote40);
KOLV_PLAIN_NOTE(CNote50);
KOLV_PLAIN_NOTE(CNote60);
KOLV_PLAIN_NOTE(CNote85);
KOLV_PLAIN_NOTE(CNote95);
KOLV_PLAIN_NOTE(CNote96);

// The template number of the note for a status code (20 or 40: Note #10,
// 30 or 50: Note #20, ...), 0 when the code has none (0 included).
int GlobalStatusNoteId(int status);
// Shows the note of the status code; false when the code has none.
bool ShowGlobalStatusNote(int status);
