#pragma once
// The first value the slope model reads that is not a number, named as the
// user sees it: the search is refused with it before any circle, as for a
// terrain point that is not a number.

#include <string>

class FirstNotANumber {
public:
    // A value kept in the project, by its field name ("m_rorZoneL") and its
    // index where the field is an array.
    void Field(const char* field, double value, int index = -1, int index2 = -1);
    // A value of the run, in words ("The wall height of the run").
    void Named(const char* words, double value);
    // A value of reinforcement layer `layer` (0-based): "The <what> of layer #n".
    void Layer(const char* what, int layer, double value);

    bool Found() const { return !m_reason.empty(); }
    const std::string& Reason() const { return m_reason; } // "... is not a number."

private:
    std::string m_reason;
};
