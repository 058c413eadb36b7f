#pragma once
// Registers the two global results screens by class name: "CGlobalResults"
// and "CGlobalResultsDeep".

void RegisterGlobalResultsDialogs();
