/*
 * Tells the document watch when a document's modified flag is cleared or the document is
 * destroyed.
 */
#include "framework/ui/Document.h"

#include "framework/ui/DocumentWatch.h"

namespace fw {

Document::~Document() { DocumentGone(*this); }

void Document::SetModifiedFlag(bool modified)
{
    m_modified = modified;
    if (!modified) DocumentSaved(*this);
}

} // namespace fw
