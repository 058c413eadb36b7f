#pragma once
// The command line of the program, with the framework's standard switches.
// Switches begin with '-' or "--" (a '/' begins a path here); their names
// are matched without regard to case:
//
//   kolv [FILE]                       open the project FILE
//   kolv -p FILE                      print FILE's report on the default printer, then end
//   kolv -pt FILE PRINTER [DRV PORT]  print it on PRINTER, then end
//   kolv -Embedding | -Automation     start without windows and end (no counterpart here)
//   kolv -Register | -Regserver | -Unregister | -Unregserver | -dde
//                                     accepted; nothing to register on Linux
//   kolv -nosplash                    no splash picture
//
// The first plain argument is the file; for -pt the following ones are the
// printer, driver and port.

#include <string>
#include <vector>

struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing };

    ShellCommand m_nShellCommand = FileNew;
    bool m_bShowSplash = true;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;
    // Switches that are none of the above, as given; they are ignored.
    std::vector<std::string> m_unknown;

    // From argv[1..].
    static CCommandLineInfo Parse(const std::vector<std::string>& args);
    static CCommandLineInfo Parse(int argc, char** argv);
};
