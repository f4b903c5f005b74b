/*
 * Collects stored ids and pending references during a read and links them afterwards, so a record
 * may name an object that is stored later. Readers call MapId and the two Add methods as they go;
 * then comes ResolveReferences after success or Clear after failure. Objects are held as bare
 * pointers, so they must stay alive until that point.
 */
#include "figures/XReadContext.h"

#include <utility>

X_IMPLEMENT_CLASS(XReadContext, XObject)

XReadContext::XReadContext() : depth(0) {}

XReadContext::~XReadContext() = default;

void XReadContext::MapId(int32_t storedId, XObject* object)
{
    if (storedId == 0 || object == nullptr) {
        return;
    }
    idMap[static_cast<uint32_t>(storedId)] = object;
}

XObject* XReadContext::FindObject(int32_t storedId) const
{
    if (storedId == 0) {
        return nullptr;
    }
    const auto found = idMap.find(static_cast<uint32_t>(storedId));
    return found != idMap.end() ? found->second : nullptr;
}

void XReadContext::AddReference(ReferenceKind kind, int32_t storedId, const XClassInfo* expected,
                                ReferenceSetter setter)
{
    if (kind < 0 || kind >= referenceKindCount || storedId == 0 || expected == nullptr || !setter) {
        return;
    }
    // The setter is wrapped in a check that accepts every target, so optional and required
    // references can share one list and one loop.
    pending[kind].push_back(XPendingReference{storedId, expected,
                                              [setter = std::move(setter)](XObject* target) {
                                                  setter(target);
                                                  return true;
                                              },
                                              false});
}

void XReadContext::AddRequiredReference(ReferenceKind kind, int32_t storedId, const XClassInfo* expected,
                                        ReferenceCheck check)
{
    if (kind < 0 || kind >= referenceKindCount || storedId == 0 || expected == nullptr || !check) {
        return;
    }
    pending[kind].push_back(XPendingReference{storedId, expected, std::move(check), true});
}

int XReadContext::GetPendingCount() const
{
    size_t count = 0;
    for (const auto& list : pending) {
        count += list.size();
    }
    return int(count);
}

bool XReadContext::ResolveReferences()
{
    for (auto& list : pending) {
        // A setter may record further references (a holder registering with its target); those wait for the
        // next call instead of changing the list being walked.
        std::vector<XPendingReference> current;
        // The swap empties the member list before any setter runs. A reference recorded meanwhile
        // under a later kind is still reached by this pass; one under the same or an earlier kind
        // stays pending.
        current.swap(list);
        for (const XPendingReference& reference : current) {
            XObject* target = FindObject(reference.storedId);
            const bool found = target != nullptr && target->IsKindOf(reference.expected);
            // Only an absent target is excused here; one of the wrong class goes on to the test
            // below.
            if (target == nullptr && missingTargetsAllowed) {
                continue;
            }
            // The check runs only when the class matched, so callbacks may cast the target without
            // testing it. An optional reference that fails is simply passed over.
            if ((!found || !reference.check(target)) && reference.required) {
                for (auto& rest : pending) {
                    rest.clear();
                }
                return false;
            }
        }
    }
    return true;
}

void XReadContext::Clear()
{
    idMap.clear();
    for (auto& list : pending) {
        list.clear();
    }
}

bool XReadContext::EnterNesting()
{
    // With a limit of 64, the 64th entry raises the depth from 63 to 64 and the 65th is refused. A
    // refused call must not be paired with LeaveNesting, which would take away an enclosing level.
    if (depth >= maxDepth) {
        return false;
    }
    ++depth;
    return true;
}

void XReadContext::LeaveNesting()
{
    if (depth > 0) {
        --depth;
    }
}
