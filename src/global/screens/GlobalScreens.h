#pragma once
// Registers the screens of one critical circle that the circle display
// opens by class name:
//   CDriveResistMoments        m_exitIndex, m_seismic, m_exitX (display)
//   CReinforcementContribution m_exitIndex, m_radius, m_centreX, m_centreY,
//                              m_fs, m_seismic (display units)

void RegisterGlobalScreens();
