#pragma once
// The button faces handed to the desktop backend, for the tests of the
// screens below the shell (the shell hands all its pictures, these among
// them). Header only: the faces library does not link the Qt backend.

#include "faces/ButtonFaces.h"
#include "framework/qt/QtBackend.h"

namespace faces {

inline void InstallButtonFaces(fw::qt::QtBackend& backend) { fw::qt::InstallPictures(backend, &ButtonFaceSize, &DrawButtonFace); }

} // namespace faces
