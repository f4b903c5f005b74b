// State of one document or clipboard read: the map from stored ids to the objects made from them, the references
// waiting for their targets, and the nesting depth. Drawings, layers, figures and connection objects fill it while
// they read; the page (or the clipboard) resolves the references once everything has been read.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/XObject.h"

class XReadContext : public XObject
{
    X_DECLARE_CLASS(XReadContext)

public:
    // The kinds of stored references, in the order in which they are resolved.
    enum ReferenceKind
    {
        OwnerContainerRef,      // a port descriptor's container
        LinkFromRef,            // a link's start descriptor
        LinkToRef,              // a link's end descriptor
        ConnectorStartFigRef,   // a connector's start shape
        ConnectorEndFigRef,     // a connector's end shape
        ConnectorStartPortRef,  // a connector's start port
        ConnectorEndPortRef,    // a connector's end port
        referenceKindCount
    };

    // Called with the target once it is known to have the expected class; the holder re-links through its own
    // setter, so it can register with the target.
    using ReferenceSetter = std::function<void(XObject* target)>;
    // For a reference the file cannot do without: sets it and answers whether the holder accepts the target
    // (a connector refuses a port that is not on its shape).
    using ReferenceCheck = std::function<bool(XObject* target)>;

    // Groups (and other records holding records) may nest this deep; deeper input is refused.
    static constexpr int maxDepth = 64;

    XReadContext();
    XReadContext(const XReadContext&) = delete;
    XReadContext& operator=(const XReadContext&) = delete;
    ~XReadContext() override;

    // Enters `object` under its stored id; a later entry with the same id replaces the earlier one. The map does
    // not hold the object: whoever reads it keeps it alive until the references are resolved. Id 0 means "no
    // object" and is never entered.
    void MapId(int32_t storedId, XObject* object);
    // The object entered under `storedId`, or null.
    XObject* FindObject(int32_t storedId) const;
    int GetMappedCount() const { return int(idMap.size()); }

    // Records a reference to be filled in by ResolveReferences. A stored id of 0 (no reference), a null class or
    // an empty setter records nothing.
    void AddReference(ReferenceKind kind, int32_t storedId, const XClassInfo* expected, ReferenceSetter setter);
    // Records a reference that must resolve: a stored id other than 0 whose target is missing, of another class
    // or refused by `check` makes ResolveReferences fail. A stored id of 0 records nothing.
    void AddRequiredReference(ReferenceKind kind, int32_t storedId, const XClassInfo* expected,
                              ReferenceCheck check);
    int GetPendingCount() const;
    // For clipboard data, which holds only the figures that were copied: a required reference whose target was
    // not read at all stays empty instead of failing; a target of another class or one refused still fails.
    void SetMissingTargetsAllowed(bool value) { missingTargetsAllowed = value; }

    // Looks up every pending reference, kind by kind in the order of ReferenceKind and within a kind in the order
    // recorded, and calls its setter when the target exists and has the expected class (IsKindOf); otherwise the
    // reference stays empty. The pending lists are emptied. Call it only after the whole read succeeded: the
    // objects of a failed read may be gone already. False as soon as a required reference fails (the rest are
    // dropped unresolved); the caller refuses the read and discards what it read.
    bool ResolveReferences();
    // Forgets the id map and every pending reference, for a read that failed.
    void Clear();

    // For a reader about to read nested records: false when one more level would exceed maxDepth (nothing is
    // entered then); otherwise the depth grows by one and the reader calls LeaveNesting when done.
    bool EnterNesting();
    void LeaveNesting();
    int GetDepth() const { return depth; }

private:
    struct XPendingReference
    {
        int32_t storedId;
        const XClassInfo* expected;  // static class record; records live for the whole process
        ReferenceCheck check;        // answers false only for a refused required reference
        bool required;
    };

    // Keyed by the stored id as an unsigned value, so that negative ids hash like any other.
    std::unordered_map<uint32_t, XObject*> idMap;  // objects not owned; see MapId
    std::vector<XPendingReference> pending[referenceKindCount];
    int depth;
    bool missingTargetsAllowed = false;
};
