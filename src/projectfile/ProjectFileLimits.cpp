/*
 * Builds the printable name of a project file field by appending each index that is not negative.
 */
#include "projectfile/ProjectFileLimits.h"

#include "framework/core/Format.h"

namespace kolv::file {

std::string FieldNameText(const FieldName& name)
{
    std::string text = name.base;
    if (name.i >= 0) text += fw::Format("[%d]", name.i);
    if (name.j >= 0) text += fw::Format("[%d]", name.j);
    return text;
}

} // namespace kolv::file
