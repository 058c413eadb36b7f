#include "manager/run/CStartRun.h"

CStartRun::CStartRun(CQzApp& app) : CStartEngine(app) {}

void CStartRun::OnRun() {}
