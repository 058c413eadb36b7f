#pragma once
// Command numbers of the menus, the toolbar and the accelerators, and the
// resource numbers of the main frame and the document type.

// Resources of the main frame (menu, toolbar, accelerators) and of the
// document type (its menu).
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_KOLVTYPE = 129;

// Standard commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FIRST = 57616; // the six recent files: 57616 to 57621
inline constexpr int ID_FILE_MRU_LAST = 57621;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_FINDER = 57667; // Help Topics
inline constexpr int ID_CONTEXT_HELP = 57669; // Shift+F1
inline constexpr int ID_HELP = 57670;         // F1
inline constexpr int ID_DEFAULT_HELP = 57671;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// The program's own commands.
inline constexpr int ID_CALCULATOR = 32771;
inline constexpr int ID_RETRIEVE_BITMAPS_LAYOUT = 32779;
inline constexpr int ID_RETRIEVE_LOST_WINDOW = 32781;
inline constexpr int ID_QUANTITIES = 32782;
inline constexpr int ID_MANUAL_00_043 = 32787;
inline constexpr int ID_MANUAL_00_044 = 32788;
inline constexpr int ID_MANUAL_10_024 = 32790;
inline constexpr int ID_MANUAL_10_025 = 32792;
inline constexpr int ID_MANUAL_09_087 = 32794;
inline constexpr int ID_SHOW_VIEWING_WINDOWS = 32797;
inline constexpr int ID_MANUAL_17_004 = 32799;
inline constexpr int ID_MANUAL_DEMO_82 = 32801;

// Process exit code when the user leaves the program on the first screen.
inline constexpr int kExitCodeFirstScreen = 2019;
