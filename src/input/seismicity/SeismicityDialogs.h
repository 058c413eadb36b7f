#pragma once
// Registers the seismicity dialogs with the framework's registry of
// dialogs, so that the input navigator opens them by class name. The four
// seismicity dialogs hand back "continue": 1 when they closed with OK, 0
// otherwise. The acceleration-coefficient dialogs take "inputA", "inputAs"
// and "inputSpec"; CSeismicExternal_2020 takes "infoOnly" and hands back
// "invokeAnswer".

void RegisterSeismicityDialogs();
