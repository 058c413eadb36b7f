#pragma once
// Notes of the external stability screens: the bearing, sliding and
// eccentricity notes, the display of resultants, the deviation notes, the
// earth-pressure notes and the bearing resistance factor page.

#include "notes/CNoteDialog.h"

KOLV_PLAIN_NOTE(CDesignBcPointLoad);
KOLV_PLAIN_NOTE(CDesignBcSurcharge);
KOLV_PLAIN_NOTE(CDesignDsPointLoad);
KOLV_PLAIN_NOTE(CDislayForces);
KOLV_PLAIN_NOTE(CDeviationEoverL);
KOLV_PLAIN_NOTE(CDeviationWTW);
KOLV_PLAIN_NOTE(CExternalStability1);
KOLV_PLAIN_NOTE(CExternalStability);
KOLV_PLAIN_NOTE(CExternalStability3);
KOLV_PLAIN_NOTE(CHelpBearCap_LRFD);
