#pragma once
// The reference wall as the search leaves it: the static and seismic
// passes without deep-seated circles, committed to the design state as
// the run window commits them.

#include "global/ReferenceWall.h"
#include "global/search/GlobalSearch.h"

// False when the search did not run to its end.
inline bool SearchReferenceWall(CQzApp& app)
{
    SetReferenceWall(app);
    GlobalSearch search(app, {});
    if (!search.RunAll(false)) return false;
    search.Commit(app);
    return true;
}
