#pragma once
// The numbered message dialog: one message text, a number label such as
// "Error No.102" and an OK button, with a caption chosen by the kind code.
// A caller constructs it on the stack, sets m_kind where it wants another
// caption, calls exactly one catalogue operation and shows it:
//
//     CPolicing dlg;
//     dlg.SetError161(layer, elevation);
//     dlg.DoModal();
//
// The catalogue operations (Set + kind + number) are the one place of the
// message texts. Each writes m_message and m_number and nothing else; the
// texts follow the unit system, the unit-label notation and the other
// settings read from the design state when the object was constructed.
// Their definitions live in one .cpp per number range: a new message is
// one declaration in its block below and one definition in the .cpp of
// its range (CPolicingErrors100, 200 and 400 for errors, CPolicingNotes
// for notes, conflicts, warnings and statements).
//
// Light on purpose: this header is included all over the program.

#include "messages/PolicingContext.h"

#include <string>

namespace fw {
class Window;
}

class CPolicing {
public:
    // Kind codes; any other value behaves as POLICING_CONFLICT.
    static constexpr int POLICING_CONFLICT = 0;
    static constexpr int POLICING_POSSIBLE_CONFLICT = 14;
    static constexpr int POLICING_NOTE = 50;
    static constexpr int POLICING_SEISMIC_CHECKMARK = 934; // conflict caption + picture of the check box

    // Reads the unit system and the settings of the messages from theApp().
    // Callers pass no parent: the main window owns the dialog.
    explicit CPolicing(fw::Window* parent = nullptr);
    // For tests and batch tools: the settings as given.
    explicit CPolicing(const PolicingContext& context, fw::Window* parent = nullptr);

    // Shows the dialog modally; returns when the user presses OK, Esc or
    // the close box. Callers do not read the result.
    int DoModal();

    // The caption the dialog shows for a kind code.
    static const char* CaptionForKind(int kind);
    // The caption it shows now: a conflict told as the user leaves a field
    // of a dialog (fw::DialogBeingLeft) is that dialog's refusal, under its
    // caption; any other, the caption of its kind.
    static std::string CaptionShown(int kind);

    // Unit system and display factors, fixed at construction. Only
    // messages 147 and 167 convert a value themselves (m_lengthFactor);
    // every other message prints values as the caller passes them.
    int m_imperial = 0;
    double m_lengthFactor = 1.0;
    double m_stressFactor = 1.0;
    double m_lineLoadFactor = 1.0;
    double m_forceFactor = 1.0;
    double m_unitWeightFactor = 1.0;

    int m_kind = POLICING_CONFLICT;
    std::string m_message;
    std::string m_number;

    // ---- Errors 102 to 199 (CPolicingErrors100.cpp) ----
    void SetError102();
    void SetError103();
    void SetError104();
    void SetError105();
    void SetError106();
    void SetError107();
    void SetError108();
    void SetError109();
    void SetError110();
    void SetError111();
    void SetError112();
    void SetError113();
    void SetError114();
    void SetError115();
    void SetError116();
    void SetError117();
    void SetError120();
    void SetError121();
    void SetError122();
    void SetError123();
    void SetError124();
    void SetError125();
    void SetError129();
    void SetError130();
    void SetError131();
    void SetError132();
    void SetError133();
    void SetError134();
    void SetError135();
    void SetError136();
    void SetError137();
    void SetError138();
    void SetError139();
    void SetError140();
    void SetError141();
    void SetError142();
    void SetError143();
    void SetError144();
    void SetError145(int lengthOption, int spacingOption);
    void SetError146();
    void SetError147();
    void SetError148(int type);
    void SetError149();
    void SetError150FStarMax();
    void SetError150UserFStar();
    // An input no wall has: the field and its value as the project file's
    // refusals name them.
    void SetError160(const std::string& field, const std::string& value);
    void SetError161(int layer, double elevation);
    void SetError162(int layer);
    void SetError163(int layer);
    void SetError164(int layer, int type);
    void SetError165(int layer, double elevation);
    void SetError166(int noneFlag);
    void SetError167(int layer, double lowerElevationM, double upperElevationM);
    void SetError168();
    // The same, naming the layer and its height (display length) as the
    // layout table shows them.
    void SetError168(int layer, double elevation);
    // A layer longer than the bound of the length searches, or of a length
    // that is not a number: both lengths in display units.
    void SetError169(int layer, double length, double bound);
    void SetError170();
    void SetError171();
    void SetError172();
    void SetError173();
    void SetError174();
    void SetError175();
    void SetError176();
    void SetError177();
    void SetError178();
    void SetError179();
    void SetError181();
    void SetError182();
    void SetError183();
    void SetError184();
    void SetError186();
    void SetError187();
    void SetError188();
    void SetError189();
    void SetError190();
    void SetError191();
    void SetError192();
    void SetError193();
    void SetError194();
    void SetError195();
    void SetError196();
    void SetError197();
    void SetError198();
    void SetError199();

    // ---- Errors 200 to 327 (CPolicingErrors200.cpp) ----
    // A data line is passed as its index, counted from 0.
    void SetError200();
    void SetError201();
    // Error 201 naming the height it is about ("H1", "H2" of superimposed
    // walls); "" names none, as SetError201.
    void SetError201Tier(const char* height);
    void SetError202();
    void SetError203(int dataLine);
    void SetError204(double beta);
    void SetError205(double beta);
    void SetError206(double limit);
    void SetError207();
    void SetError208(int dataLine);
    void SetError209(int dataLine);
    void SetError210(int dataLine);
    void SetError211(int dataLine);
    void SetError212(int dataLine);
    void SetError213(int dataLine);
    void SetError214(int dataLine);
    void SetError215(int dataLine);
    void SetError216(int dataLine);
    void SetError217(int dataLine);
    void SetError218(int dataLine);
    void SetError219(int dataLine);
    void SetError220(int dataLine);
    void SetError223(int dataLine);
    void SetError225(int dataLine);
    void SetError226(int dataLine);
    void SetError227(int dataLine);
    void SetError228(int dataLine);
    void SetError229(int dataLine);
    void SetError230(int dataLine);
    void SetError231();
    void SetError232(double wallHeight);
    void SetError233();
    void SetError235(double wallHeight);
    void SetError236();
    void SetError237();
    void SetError238();
    void SetError239();
    void SetError240();
    void SetError241(int dataLine);
    void SetError242(int dataLine);
    void SetError243(int dataLine);
    void SetError244(int dataLine);
    void SetError245(int dataLine);
    void SetError246(int dataLine);
    void SetError247(int dataLine);
    void SetError248(double wallHeight);
    void SetError249();
    void SetError250();
    void SetError251();
    void SetError252();
    void SetError253();
    void SetError254();
    void SetError255();
    void SetError256();
    void SetError257();
    void SetError258();
    void SetError259();
    void SetError260(double wallHeight);
    void SetError261();
    void SetError262(double wallHeight);
    void SetError263();
    void SetError288(int soilLayer);
    void SetError290();
    void SetError302();
    void SetError304();
    void SetError305();
    void SetError306();
    void SetError308();
    void SetError316LayerCount();
    void SetError316LayerSpacing(double wallHeight);
    void SetError319();
    void SetError320(double unitWeight);
    void SetError321(double unitWeight);
    void SetError322();
    void SetError323();
    void SetError324();
    void SetError325();
    void SetError326();
    void SetError327();

    // ---- Errors 400 to 1206 (CPolicingErrors400.cpp) ----
    void SetError400();
    void SetError401();
    void SetError402();
    void SetError403();
    void SetError404();
    void SetError405();
    void SetError406(int strip);
    void SetError407();
    void SetError408();
    void SetError409();
    void SetError410();
    void SetError411();
    void SetError412();
    void SetError413();
    void SetError414();
    void SetError415();
    void SetError416();
    void SetError417();
    void SetError418();
    void SetError419();
    void SetError420();
    void SetError421();
    void SetError422();
    void SetError423();
    void SetError424();
    void SetError425();
    void SetError426();
    // The seismic surcharge factors LS and ES above 99, which a project
    // opens as 1.0.
    void SetError426SeismicSurcharge();
    void SetError541();
    void SetError542();
    void SetError543();
    void SetError544();
    void SetError545();
    void SetError546();
    void SetError547();
    void SetError548();
    void SetError549();
    void SetError550();
    void SetError551();
    // Back-to-back walls whose faces are no distance apart.
    void SetError552();
    void SetError613TultConn(int type, int tableLine);
    void SetError613NcmaMetal();
    void SetError614();
    // Two points of one type's 2017-2020 connection data at the same normal
    // load (display units), in lines `firstLine` and `secondLine`.
    void SetError615RepeatedLoad(int type, int firstLine, int secondLine, double normalLoad);
    // A point of one type's 2017-2020 connection data at a negative normal
    // load (display units): the first point, or the one in line `line`.
    void SetError616NegativeLoad(int type, double normalLoad);
    void SetError616NegativeLoad(int type, int line, double normalLoad);
    void SetError661(double minimumD);
    void SetError669();
    void SetError671();
    void SetError672();
    void SetError673();
    void SetError674();
    void SetError675();
    void SetError676();
    void SetError677();
    void SetError678(double limit);
    void SetError679();
    void SetError680();
    void SetError681();
    void SetError911(int point, double ultimateStrength);
    void SetError912(int point);
    void SetError913();
    void SetError915();
    // The displacement's range in the unit system's unit (inch or mm), for a
    // field that shows that unit; the other for a field in mm in both.
    void SetError916();
    void SetError916Millimetres();
    void SetError931();
    void SetError932();
    void SetError933();
    void SetError934();
    void SetError1091();
    void SetError1093();
    // A unit cost of the quantities holds a character that is not a digit or a point.
    void SetError1100();
    void SetError1201();
    void SetError1202();
    void SetError1203(double wallHeight);
    void SetError1204(int centresX);
    // The number of deep-seated points Np, held in arrays of 100.
    void SetError1204Points();
    void SetError1205(int point);
    void SetError1206(int firstPoint, int secondPoint);

    // ---- Notes, conflicts, warnings and statements (CPolicingNotes.cpp) ----
    void SetNoteN0001();
    void SetNote126();
    void SetNote127();
    void SetNote180();
    void SetStatement222();
    void SetStatement224();
    void SetConflict914();
    void SetWarning917();
    void SetConflict921();
    void SetConflict922();
    void SetNoteN1110();
    void SetNoteN1120();
    void SetNote1121();
    void SetNoteN1122();
    void SetNote1123();
    void SetNote1124();
    void SetNote1125();
    void SetNote1126();
    void SetNoteN1130();
    void SetNote2010(double distance);
    void SetNote2014();
    void SetNote4001();
    void SetNote4002();
    void SetConflict4003();

    // The settings the texts read (set at construction).
    const PolicingContext& Context() const { return m_context; }

private:
    void Put(std::string message, const char* number);
    bool Imperial() const { return m_imperial != 0; }
    // The caret notation ("kN/m^3", "deg.") instead of superscripts.
    bool Caret() const;

    PolicingContext m_context;
    fw::Window* m_parent = nullptr;
};
