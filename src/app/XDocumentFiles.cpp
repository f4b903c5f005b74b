#include "app/XDocumentFiles.h"

#include "app/XMainFrame.h"

XDocumentFiles::XDocumentFiles(XMainFrame& frame)
    : frame(frame)
{
}

void XDocumentFiles::SetPrompts(const Prompts& replacement)
{
    prompts = replacement;
}

void XDocumentFiles::NewDocument()
{
    frame.NewDocument();
}

void XDocumentFiles::OpenDocument()
{
}

bool XDocumentFiles::OpenPath(const wxString& path)
{
    return false;
}

bool XDocumentFiles::SaveDocument(XFolderWindow* folder)
{
    return false;
}

bool XDocumentFiles::SaveDocumentAs(XFolderWindow* folder)
{
    return false;
}

bool XDocumentFiles::SaveAllModified()
{
    return false;
}

bool XDocumentFiles::UpdateModifiedMarks()
{
    return false;
}

bool XDocumentFiles::ConfirmClose()
{
    return true;
}
