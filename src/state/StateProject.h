#pragma once
// Design state: the project and its windows, folders and labels, the
// reserved slots of the project file, the print choices, the project
// identification, the unit system, mode and method, and the required
// values every check is judged against.

#include "state/Codes.h"

#include <array>
#include <string>

class CStart;
class CWalldef;
class CTerrain;
class CDummyGrid;

struct QzProjectState {
    QzProjectState();

    // The project's modeless windows, not owned. m_pProgramManager set
    // means the three windows exist; the other two are meaningful only then.
    CStart* m_pProgramManager = nullptr;
    CWalldef* m_pWallGeometryWnd = nullptr;
    CTerrain* m_pTerrainWnd = nullptr;
    CDummyGrid* m_pDummyGrid = nullptr;

    int m_documentOpen = 0;
    int m_unitLabelVariant = UNIT_LABELS_UNREAD;
    int m_ncmaActive = 0;
    int m_resultsAvailable = 0;
    // 1 once the switch to ANALYSIS has said that no DESIGN run has given
    // lengths yet, so that the next press of the button goes on to the
    // switch; a DESIGN run that gives lengths clears it. Not saved.
    int m_noLengthsNoteShown = 0;
    // 1 while the run layout (m_layoutLength) holds the lengths of a
    // completed DESIGN run: only those may replace the ANALYSIS layout at
    // the switch. An ANALYSIS run, which fills the run layout from the
    // given lengths, clears it; so do File New and File Open. Not saved.
    int m_designRunLengths = 0;
    // The values the program manager's rules derive from the choices
    // (manager/StartRules) keep the user's own value apart, with the
    // choices it was given under, so that leaving a rule's cause gives it
    // back. Not saved: a project opens with what its file holds.
    struct DerivedValues {
        static constexpr int kChoices = 5; // mode, method, reinforcement, internal method, geometry
        static constexpr int kFields = 20;
        using Choices = std::array<int, kChoices>;
        struct Kept {
            double user = 0.0;  // the user's own value
            double set = 0.0;   // the value in force after the last derivation
            Choices origin{};   // the choices the user's value was given under
        };
        bool seeded = false;    // the first derivation of a project takes what it holds
        Choices last{};         // the choices of the last derivation
        std::array<Kept, kFields> kept{};
    };
    DerivedValues m_derivedValues;
    // Zoom and pan of the detail drawings, kept between openings.
    double m_detailZoom = 1.0;
    double m_detailZoomEcIs = 1.0;
    int m_detailPanVertical = 0;   // pixels
    int m_detailPanHorizontal = 0; // pixels
    // Set by the application object at start, not by the area.
    std::string m_programFolder;
    std::string m_dataFolder;
    std::string m_updateLabel = "Update # 2026.10";
    std::string m_fileUpdateLabel = "***";
    std::string m_reservedTextA;
    int m_reservedFlagsLoaded[20]; // 0 each
    int m_reservedFlags[20];       // 0 each
    int m_reservedFlag = 0;
    int m_fileVersionRead = 0;
    std::string m_lastDatabaseName = "Not available, yet";
    int m_hideDialogIds = 1;
    double m_bitmapScaleHeight = 10.0; // m
    std::string m_reservedTextB = "KOLV";
    std::string m_documentPath = "Not saved, yet";
    std::string m_databaseFilePath;
    int m_productDatabaseUsed = 0;
    int m_printSection[20]; // 1 each; indexed by PRINT_SECTION_*
    int m_language = LANGUAGE_ENGLISH;

    // Project identification.
    std::string m_companyName;
    std::string m_companyState;
    std::string m_companyStreet;
    std::string m_companyStreet2;
    std::string m_projectDescription;
    std::string m_projectDesigner;
    std::string m_projectNumber;
    std::string m_projectNumberSuffix;
    std::string m_projectTitle;
    std::string m_companyCity;
    std::string m_projectClient;
    std::string m_projectDateTime;
    std::string m_companyZip;
    std::string m_companyEmail;
    std::string m_companyFax;
    std::string m_companyPhone;
    std::string m_projectStation;
    std::string m_logoBitmapPath;
    int m_printLogo = 1;

    int m_unitSystem = UNITS_SI;
    int m_mode = MODE_NONE;
    int m_designMethod = METHOD_AASHTO_98;
    int m_considerTrafficImpact = 0;

    // Required values, ASD (factors of safety; e/L ratios).
    double m_fsPullout = 1.5;
    double m_fsSliding = 1.5;
    double m_eLLimitLayers = 0.1667;
    int m_foundationMaterial = FOUNDATION_SOIL;
    double m_eLLimitRock = 0.25;
    double m_eLLimitSoil = 0.1667;
    // Global stability, both families.
    double m_fsCompoundStatic = 1.3;
    double m_fsCompoundSeismic = 1.1;
    double m_fsBearing = 2.0;
    // Required values, LRFD (capacity-demand ratios; e/L ratios).
    double m_cdrPullout = 1.0;
    double m_cdrSliding = 1.0;
    double m_eLLimitLayersLrfd = 0.25;
    int m_foundationMaterialLrfd = FOUNDATION_SOIL;
    double m_eLLimitRockLrfd = 0.375;
    double m_eLLimitSoilLrfd = 0.25;
    // Kept in the project file only; nothing reads them.
    double m_fsCompoundStaticLrfd = 1.3;
    double m_fsCompoundSeismicLrfd = 1.1;
    double m_cdrBearing = 1.0;

    int m_bearingShearMode = BEARING_GENERAL_SHEAR;
    int m_geometryKind = GEOMETRY_SIMPLE;
    int m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    int m_abutKrKaDatum = ABUT_Z0_BASE_OF_FOOTING;
    int m_show2020Note = 1;
};
