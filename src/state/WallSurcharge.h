#pragma once
// The uniform surcharge and the load switches of the wall the project holds:
// the simple wall's own fields, or those of its special structure. Every
// drawing, page and export that shows the loads reads them here, so all
// apply the same rule (an abutment carries its strip load, the bridge seat,
// only on a spread footing).

class CQzApp;

struct WallSurcharge {
    double dead = 0.0; // kPa
    double live = 0.0; // kPa
    int livePercent = 100;
    bool strip = false;
    bool isolated = false;
    bool point = false;
    bool horizontal = false;
};

WallSurcharge WallSurchargeOf(const CQzApp& app);
