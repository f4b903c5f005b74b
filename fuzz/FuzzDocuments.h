// What the document and clipboard targets do with a document they got: paint every page, write it, read it.
#pragma once

#include "core/XByteArray.h"

class XProject;

// Every page's figures, painted into a small image.
void PaintPages(const XProject& project);
// The document's stored form; a document that was read or edited must write.
XByteArray StoredDocument(const XProject& project);
// Reads `bytes` into the new, empty `project`; false for bytes that are no document.
bool ReadDocument(XProject& project, const XByteArray& bytes);
