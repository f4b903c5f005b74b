// Random but valid user actions on a document, made the ways the program makes them: the tools driven by pointer
// events through a page's controller, the edit actions on the selection, the page operations, the history, and
// saving and reading the document again; after each, whether the document is still sound. An action is a kind
// and four numbers read against the document as it is when the action runs, so that any part of a walk can be
// replayed on its own and a failing walk shrunk to a short list.
#pragma once

#include "core/XByteArray.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class XCanvasController;
class XFig;
class XPage;
class XProject;

class XEditWalker
{
public:
    enum Kind
    {
        create,
        select,
        move,
        resize,
        rotate,
        connect,
        group,
        ungroup,
        cut,
        copy,
        paste,
        remove,
        style,
        order,
        addPage,
        deletePage,
        reorderPages,
        renamePage,
        switchPage,
        undo,
        redo,
        saveAndRead,
        kindCount
    };

    struct Action
    {
        Kind kind;
        uint32_t a;
        uint32_t b;
        uint32_t c;
        uint32_t d;
    };

    // An action of a kind drawn with the weights users act with: drawing, selecting, moving and undoing often,
    // page operations and saving seldom.
    static Action RandomAction(std::mt19937& random);
    // One line naming the kind and the numbers, as a reproduction lists it.
    static std::string Describe(const Action& action);

    // A new document of one page, saved.
    XEditWalker();
    ~XEditWalker();
    XEditWalker(const XEditWalker&) = delete;
    XEditWalker& operator=(const XEditWalker&) = delete;

    void Apply(const Action& action);
    // What is wrong with the document now, or empty: each figure in one place only, group members naming their
    // group, connectors attached to figures of their own page (or free) at ports of those figures, object ids
    // unique, and the document marked modified whenever it differs from the one last saved.
    std::string CheckSound();
    // Undoes every step and compares the document with the one last saved, then redoes every step and compares
    // it with the document before; what differs, or empty.
    std::string CheckHistory();

private:
    XCanvasController& Controller();
    std::vector<XFig*> Figs();
    XFig* FigAt(uint32_t index);
    // Selects the figures of `mask` (bit i: the i-th figure of the page, counting round).
    void SelectMask(uint32_t mask);
    void Press(double x, double y);
    void Drag(double x, double y);
    void Release(double x, double y);
    void DragFrom(double x, double y, double dx, double dy);
    void Connect(uint32_t from, uint32_t to, uint32_t ports, uint32_t type);
    void Style(uint32_t kind, uint32_t value);
    void Paste(uint32_t where);
    void SaveAndRead();
    // The document's stored form with the shown page left out (switching pages changes the view, not the
    // document), written with the layer name counter fixed so that pages added and taken back leave no trace.
    XByteArray Stored() const;
    void StartFrom(XProject* project);

    std::unique_ptr<XProject> project;
    std::map<XPage*, std::unique_ptr<XCanvasController>> controllers;
    XByteArray saved;       // Stored() when the document was last saved
    XByteArray clipboard;   // the own clipboard format of the last copy or cut
    std::string problem;    // what went wrong while acting (a failed save or read)
};
