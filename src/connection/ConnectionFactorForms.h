#pragma once
// Registers the connection factor forms, the NCMA connection data and the
// bulging screens with the dialog registry, for the navigator's facing
// chain and the connection result screens.
//
// - The reduction-factor forms (CGeogridRFactors, CGeogridRFactorsA,
//   CGeogridRFactorsD_LRFD, CGeogridRFactorsA_2020, CGeogridRFactNew,
//   CGeogridRFactNew_LRFD, CGeogridRFactNew_2020, CMetalRFactors,
//   CMetalRFactorsA, CNcmaRFactors): the opener may pass "facingContext"
//   (the facing case of the geosynthetic panel and block forms) and reads
//   "continue" back: the form's m_confirmed.
// - CNcmaCRuCRs, CNcmaBulging: nothing passed, nothing read back (the
//   chain goes on whatever closed them).
// - CBulging: nothing passed, nothing read back (it reads the run's results).
// - CBulgingSRW: the top layer's values in display units: "view" (0 static,
//   1 seismic), "weight", "hasFactors" (0: the factors read "N/A"), "fsVu",
//   "fsVuService", "stressTop", "stressTopLayer", "height".

void RegisterConnectionFactorForms();
