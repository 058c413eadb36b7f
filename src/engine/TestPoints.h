#pragma once
// The five-point test tables of the connection and the facing: in each
// point a first column (a confining stress, a normal load or a weight of
// blocks) and the value a test measured there. Which points a table holds,
// and its value between them, are decided here only: the tables' dialogs
// show these points, the run interpolates between them and the reports list
// them.

namespace engine {

inline constexpr int kTestTablePoints = 5;

// Points not given. The input marks such a point with 10000001 in the
// display unit of its first column, and stores it divided by the display
// factor: 10000001 from SI, 10000001 / 20.8846 = 478821 kPa or
// 10000001 / 68.519 = 145946 kN/m from Imperial units. Each table has one
// bound on its stored first column, above which a point is not given
// whichever unit system it was entered in:
// - the confining stresses (kPa) of the connection tables,
inline constexpr double kConnectionPointNotGivenAbove = 478800.0;
// - the weights of blocks (kN/m) of the NCMA connection and bulging tables.
inline constexpr double kNcmaPointNotGivenAbove = 145940.0;
inline constexpr bool IsConnectionPointNotGiven(double s) { return s > kConnectionPointNotGivenAbove; }

// After the first point, a first column at or below this is a row left
// blank (an empty cell reads 0): no point.
inline constexpr double kBlankTestPointAtMost = 0.00001;

// Whether point k (0 to 4) with first column `first` is given: not above
// `notGivenAbove` and, after the first point, not blank.
inline constexpr bool IsTestPointGiven(int k, double first, double notGivenAbove)
{
    return !(first > notGivenAbove) && (k == 0 || first > kBlankTestPointAtMost);
}

// Two normal loads of the 2017-2020 connection test points this close
// (display units) are one load: the table holds the later point there.
inline constexpr double kSameNormalLoad = 0.0001;

// The points a table holds, by their index in it, in ascending order of
// the first column (equal ones in stored order): the curve its dialog
// shows and keeps, whatever order a file holds them in.
struct TestPoints {
    int count = 0;
    int index[kTestTablePoints] = {};
    bool Holds(int k) const
    {
        for (int j = 0; j < count; ++j)
            if (index[j] == k) return true;
        return false;
    }
};

// The given points of a table, so ordered. With `oneAtARepeatedLoad` (the 2017-2020
// test points) a given point whose first column a later given point
// repeats (within kSameNormalLoad) is left out for that later one.
TestPoints TestPointsOf(const double first[5], double notGivenAbove, bool oneAtARepeatedLoad = false);
// The first `count` points, as a table that holds its points first.
TestPoints FirstTestPoints(int count);

// The value of a test curve (s, c) at x over the points `held`: the value of
// the first point below it, linear between points, the value of the last
// point beyond it; 0 when the table holds none.
double TestCurveAt(const double s[5], const double c[5], const TestPoints& held, double x);
// The same over the points the table holds by its bound.
double TestCurveAt(const double s[5], const double c[5], double x, double notGivenAbove);

} // namespace engine
