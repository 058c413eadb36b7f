#pragma once
// Design state: results of the global-stability search. Exit point e:
// 0..99 the face at the level of layer e + 1, 100 the toe, 101 the
// deep-seated search; deep-seated point p: 0..99. Centre k of a search
// grid runs from 1 to Nx × Ny, row by row along X.
//
// Defaults: factors of safety 1.0, statuses GLOBAL_STATUS_NOT_COMPUTED,
// the kernel's starting values as noted; everything else 0.0. The
// constructor fills them.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>

// Status of a critical circle. The governing factor of safety is looked
// for among the entries with GLOBAL_STATUS_VALID only.
inline constexpr int GLOBAL_STATUS_NOT_COMPUTED = 100;
inline constexpr int GLOBAL_STATUS_VALID = 0;
inline constexpr int GLOBAL_STATUS_EXIT_ANGLE_EXCEEDED = 90; // steeper than 45 + phi/2
inline constexpr int GLOBAL_STATUS_CLEARED = -1; // static results cleared by the DESIGN results dialog

// A float[Rows][Cols] table kept on the heap, because the factor-of-safety
// fields are far too large for the record itself (about 4 MB each). It
// indexes like the array it stands for, field[row][col], and copies as a
// value with the record.
//
// A table that was never written holds no memory and reads as zeros: it is
// allocated on the first write access. Building or resetting the record
// (start-up, File New, Open) therefore costs nothing for these tables until
// a search fills them.
//
// Copies of the record share a table until one of them writes to it: then
// the writer takes its own. Copying the record to read the dialogs or to
// keep it before a run costs nothing for these tables. The count of sharers
// is not atomic: records are copied on the user-interface thread only (the
// search reads what it needs into its own model first). A row given out
// for writing is written at once, never kept across a copy of the record.
template <std::size_t Rows, std::size_t Cols>
class QzFloatField {
public:
    static constexpr std::size_t kRows = Rows;
    static constexpr std::size_t kCols = Cols;
    static constexpr std::size_t kSize = Rows * Cols;

    QzFloatField() = default;
    QzFloatField(const QzFloatField& other) : m_block(other.m_block)
    {
        if (m_block) ++m_block->sharers;
    }
    QzFloatField(QzFloatField&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    QzFloatField& operator=(const QzFloatField& other)
    {
        if (m_block != other.m_block) {
            Clear();
            m_block = other.m_block;
            if (m_block) ++m_block->sharers;
        }
        return *this;
    }
    QzFloatField& operator=(QzFloatField&& other) noexcept
    {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~QzFloatField() { Clear(); }

    std::span<float, Cols> operator[](std::size_t row) { return std::span<float, Cols>(Writable() + row * Cols, Cols); }
    std::span<const float, Cols> operator[](std::size_t row) const
    {
        return std::span<const float, Cols>(Readable() + row * Cols, Cols);
    }

    // Every element, row after row.
    std::span<float> Values() { return {Writable(), kSize}; }
    std::span<const float> Values() const { return {Readable(), kSize}; }

    // Zeros in the first `count` elements of `row`; a table never written
    // stays without memory.
    void ZeroStart(std::size_t row, std::size_t count)
    {
        if (m_block) std::memset((*this)[row].data(), 0, (count < Cols ? count : Cols) * sizeof(float));
    }

    // Back to all zeros, giving the memory back.
    void Clear()
    {
        if (m_block && --m_block->sharers == 0) std::free(m_block);
        m_block = nullptr;
    }

private:
    struct Block {
        std::size_t sharers;
        float values[kSize];
    };

    // What an unwritten table reads: zeros that take no memory until read.
    static inline const float kZeros[kSize] = {};

    const float* Readable() const { return m_block ? m_block->values : kZeros; }
    float* Writable()
    {
        if (!m_block) {
            m_block = static_cast<Block*>(std::calloc(1, sizeof(Block)));
            if (!m_block) std::abort(); // the record cannot exist without its tables
            m_block->sharers = 1;
        } else if (m_block->sharers > 1) {
            Block* own = static_cast<Block*>(std::malloc(sizeof(Block)));
            if (!own) std::abort();
            std::memcpy(own->values, m_block->values, sizeof own->values);
            own->sharers = 1;
            --m_block->sharers;
            m_block = own;
        }
        return m_block->values;
    }

    Block* m_block = nullptr;
};

struct QzGlobalResultsState {
    QzGlobalResultsState();

    // Factor of safety per exit point (or deep-seated point) and centre k;
    // element 0 of each row is unused, so a grid holds up to 10000 centres.
    QzFloatField<102, 10001> m_globalFsFieldStatic;
    QzFloatField<102, 10001> m_globalFsFieldSeismic;
    QzFloatField<100, 10001> m_deepFsFieldStatic;
    QzFloatField<100, 10001> m_deepFsFieldSeismic;

    // Starting values handed to the circle kernel, per exit point.
    double m_globalStartX[102];    // m, 0.0 each
    double m_globalStartY[102];    // m, 5.0 each
    double m_globalStartStep[102]; // m, 0.25 each
    int m_globalStartCount[102];   // 300 each

    // Critical circle per exit point. Lengths in m, angles in degrees,
    // moments in kN·m/m.
    double m_globalFsStatic[102];
    double m_globalXcStatic[102];
    double m_globalYcStatic[102];
    int m_globalStatusStatic[102]; // GLOBAL_STATUS_*
    double m_globalExitAngleStatic[102];
    double m_globalArcX1Static[102];
    double m_globalArcY1Static[102];
    double m_globalArcX2Static[102];
    double m_globalArcY2Static[102];
    double m_globalMomentSoilStatic[102];
    double m_globalMomentDrivingStatic[102];
    double m_globalMomentReinfStatic[102];
    double m_globalMomentBishopEStatic[102]; // subtracted from the soil's moment
    double m_globalMomentBishopFStatic[102]; // subtracted from the driving moment
    double m_globalFsSeismic[102];
    double m_globalXcSeismic[102];
    double m_globalYcSeismic[102];
    int m_globalStatusSeismic[102];
    double m_globalExitAngleSeismic[102];
    double m_globalArcX1Seismic[102];
    double m_globalArcY1Seismic[102];
    double m_globalArcX2Seismic[102];
    double m_globalArcY2Seismic[102];
    double m_globalMomentSoilSeismic[102];
    double m_globalMomentDrivingSeismic[102];
    double m_globalMomentReinfSeismic[102];
    double m_globalMomentBishopESeismic[102];
    double m_globalMomentBishopFSeismic[102];

    // Critical circle per deep-seated point, the same members.
    double m_deepFsStatic[100];
    double m_deepXcStatic[100];
    double m_deepYcStatic[100];
    int m_deepStatusStatic[100];
    double m_deepExitAngleStatic[100];
    double m_deepArcX1Static[100];
    double m_deepArcY1Static[100];
    double m_deepArcX2Static[100];
    double m_deepArcY2Static[100];
    double m_deepMomentSoilStatic[100];
    double m_deepMomentDrivingStatic[100];
    double m_deepMomentReinfStatic[100];
    double m_deepMomentBishopEStatic[100];
    double m_deepMomentBishopFStatic[100];
    double m_deepFsSeismic[100];
    double m_deepXcSeismic[100];
    double m_deepYcSeismic[100];
    int m_deepStatusSeismic[100];
    double m_deepExitAngleSeismic[100];
    double m_deepArcX1Seismic[100];
    double m_deepArcY1Seismic[100];
    double m_deepArcX2Seismic[100];
    double m_deepArcY2Seismic[100];
    double m_deepMomentSoilSeismic[100];
    double m_deepMomentDrivingSeismic[100];
    double m_deepMomentReinfSeismic[100];
    double m_deepMomentBishopESeismic[100];
    double m_deepMomentBishopFSeismic[100];

    // The profile handed to the circle kernel, in the wall frame (origin at
    // the toe, X into the backfill, Y up), m: 30 points; rows of Y are the
    // ground surface, the reinforced soil's bottom and back, strata 1 to 5
    // and the phreatic line.
    double m_globalProfileX[30];
    double m_globalProfileY[8][30];
    // Per layer, the embedment length Le at which pullout resistance equals
    // the layer's strength, m (written by the engine).
    double m_globalPulloutStatic[100];
    double m_globalPulloutSeismic[100];
};
