/*
 * Gives the geosynthetic dialogs their common captions, hints and the copy of a chosen product
 * into the project. The text in m_origin decides the target: a prefix and a digit name one of five
 * types, and any other text yields an empty hint and no copy. Table items are in display units, so
 * the copy divides by the unit factors before it writes to the shared CQzApp state.
 */
#include "input/database/CDatabaseGeosynthetic.h"

#include "state/CQzApp.h"

namespace input::database {

const fw::ButtonPicture kPictureCRu{"CRu : \u03c3", fw::RGB(255, 255, 0), fw::RGB(0, 128, 0)};
const fw::ButtonPicture kPictureCRs{"CRs : \u03c3", fw::RGB(0, 0, 128), fw::RGB(128, 128, 0)};
const fw::ButtonPicture kPictureCRult{"CRult : \u03c3", fw::RGB(255, 255, 0), fw::RGB(0, 128, 128)};
const fw::ButtonPicture kPictureCRcr{"CRcr : \u03c3", fw::RGB(0, 0, 128), fw::RGB(255, 255, 255)};

std::string CDatabaseGeosynthetic::Caption() const
{
    const CQzApp& app = theApp();
    // For any other reinforcement kind the first part is empty and the caption starts at "with".
    std::string caption = app.m_reinforcementKind == REINF_GEOTEXTILE ? " Database for GEOTEXTILE"
                          : app.m_reinforcementKind == REINF_GEOGRID  ? " Database for GEOGRID"
                                                                      : "";
    return caption + "  with  " + app.m_facingDatabaseName;
}

std::string CDatabaseGeosynthetic::HintFor(const std::string& origin) const
{
    // TypeNumber gives 0 when the prefix does not match, so the test falls through to the next
    // one.
    if (const int k = TypeNumber(origin, "Geogrid"))
        return "Click on numeral to replace data\nof Geogrid type #" + std::to_string(k);
    if (const int k = TypeNumber(origin, "Geotextile"))
        return "Click on numeral to replace data\nof Geotextile type #" + std::to_string(k);
    return "";
}

bool CDatabaseGeosynthetic::CopyToType(int index)
{
    int k = TypeNumber(m_origin, "Geogrid");
    if (!k) k = TypeNumber(m_origin, "Geotextile");
    // Leaves before anything is written, so an unknown origin changes nothing in the project.
    if (!k) return false;
    // Types count from 1 and arrays from 0: "Geogrid3" gives k = 3 and t = 2. "Geotextile3" leads
    // to the same slot, as both kinds share these arrays.
    const int t = k - 1;
    CQzApp& app = theApp();
    const productdb::Item& item = m_items[static_cast<std::size_t>(index)];
    auto v = [&](int value) { return item.values[static_cast<std::size_t>(value)]; };
    const double force = Factors().forcePerLength;
    const double stress = Factors().pressure;
    app.m_reinfProductName[t] = item.name;
    app.m_geosynAuxA[t] = app.m_geosynAuxAAnl[t] = v(0) / force;
    app.m_geosynTult[t] = app.m_geosynTultAnl[t] = v(1) / force;
    // Reduction factors and ratios have no unit and are copied undivided.
    app.m_geosynRFd[t] = app.m_geosynRFdAnl[t] = v(2);
    app.m_geosynRFid[t] = app.m_geosynRFidAnl[t] = v(3);
    app.m_geosynRFc[t] = app.m_geosynRFcAnl[t] = v(4);
    app.m_connAux[t] = app.m_connAuxAnl[t] = v(5) / force;
    app.m_connRFd[t] = app.m_connRFdAnl[t] = v(6);
    app.m_connRFc[t] = app.m_connRFcAnl[t] = v(7);
    app.m_connCRu[t] = app.m_connCRuAnl[t] = v(8);
    // Each curve has five points. Sigmas are stresses and are divided; ratios are not. For p = 2
    // the CRu point is v(31) with v(36).
    for (int p = 0; p < 5; ++p) {
        app.m_connCRuSigma[t][p] = app.m_connCRuSigmaAnl[t][p] = v(29 + p) / stress;
        app.m_connCRuValue[t][p] = app.m_connCRuValueAnl[t][p] = v(34 + p);
        app.m_connCRsSigma[t][p] = app.m_connCRsSigmaAnl[t][p] = v(39 + p) / stress;
        app.m_connCRsValue[t][p] = app.m_connCRsValueAnl[t][p] = v(44 + p);
        app.m_connCRultSigma[t][p] = v(50 + p) / stress;
        app.m_connCRultValue[t][p] = v(55 + p);
        app.m_connCRcrSigma[t][p] = v(60 + p) / stress;
        app.m_connCRcrValue[t][p] = v(65 + p);
    }
    app.m_connRFdLongTerm[t] = v(49);
    return true;
}

} // namespace input::database
