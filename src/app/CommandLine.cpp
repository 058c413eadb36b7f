/*
 * Turns the program's arguments into one CCommandLineInfo. Parse walks them in order, sending
 * dashed arguments to ParseFlag and the others to ParsePlain, which both write into the same
 * object. A final check, made once all arguments are known, turns a print command without a file
 * into FileNew.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// The lengths are compared first because std::equal reads as many characters of b as a has. The
// casts matter: std::tolower is undefined for negative char values.
bool Same(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Takes the flag without its dashes, and the whole argument for the unknown list. A later command
// flag replaces an earlier one: "-p -pt" ends as FilePrintTo.
void ParseFlag(CCommandLineInfo& info, std::string_view flag, const std::string& whole)
{
    if (Same(flag, "pt"))
        info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
    else if (Same(flag, "p"))
        info.m_nShellCommand = CCommandLineInfo::FilePrint;
    else if (Same(flag, "Register") || Same(flag, "Regserver"))
        info.m_nShellCommand = CCommandLineInfo::AppRegister;
    else if (Same(flag, "Unregister") || Same(flag, "Unregserver"))
        info.m_nShellCommand = CCommandLineInfo::AppUnregister;
    else if (Same(flag, "dde"))
        info.m_nShellCommand = CCommandLineInfo::FileDDE;
    else if (Same(flag, "Embedding")) {
        info.m_bRunEmbedded = true;
        info.m_bShowSplash = false;
    } else if (Same(flag, "Automation")) {
        info.m_bRunAutomated = true;
        info.m_bShowSplash = false;
    } else if (Same(flag, "nosplash"))
        info.m_bShowSplash = false;
    else
        info.m_unknown.push_back(whole);
}

// Position alone decides the meaning. The file name replaces only FileNew, so in "-p a.ZIRk" the
// print command survives; in "a.ZIRk -p" the flag overwrites FileOpen. Arguments after the fourth
// are dropped.
void ParsePlain(CCommandLineInfo& info, const std::string& arg, int& plainCount)
{
    switch (plainCount++) {
    case 0:
        info.m_strFileName = arg;
        if (info.m_nShellCommand == CCommandLineInfo::FileNew) info.m_nShellCommand = CCommandLineInfo::FileOpen;
        break;
    case 1: info.m_strPrinterName = arg; break;
    case 2: info.m_strDriverName = arg; break;
    case 3: info.m_strPortName = arg; break;
    default: break;
    }
}

} // namespace

CCommandLineInfo CCommandLineInfo::Parse(const std::vector<std::string>& args)
{
    CCommandLineInfo info;
    int plain = 0;
    bool flagsEnded = false;
    for (const std::string& arg : args) {
        // Only the first "--" is swallowed; after it even "-p" counts as a file name.
        if (!flagsEnded && arg == "--") {
            flagsEnded = true;
            continue;
        }
        // A lone "-" is a plain argument.
        if (!flagsEnded && arg.size() > 1 && arg[0] == '-') {
            std::string_view flag(arg);
            // One or two dashes are accepted: "-pt" and "--pt" both leave "pt".
            flag.remove_prefix(flag.size() > 2 && flag[1] == '-' ? 2 : 1);
            ParseFlag(info, flag, arg);
            continue;
        }
        ParsePlain(info, arg, plain);
    }
    // A print switch without a file has nothing to print.
    if ((info.m_nShellCommand == FilePrint || info.m_nShellCommand == FilePrintTo) && info.m_strFileName.empty())
        info.m_nShellCommand = FileNew;
    return info;
}

CCommandLineInfo CCommandLineInfo::Parse(int argc, char** argv)
{
    std::vector<std::string> args;
    // Starts at 1 to skip the program name. A null entry becomes an empty string, which still
    // takes up a plain position.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args);
}
