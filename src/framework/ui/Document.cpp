#include "framework/ui/Document.h"

namespace fw {

Document::~Document() = default;

} // namespace fw
