// Helpers for tests of stored drawings, layers and figures: patch bytes, compare two stored forms that may differ
// only in object ids.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/XByteArray.h"
#include "figures/XConnObject.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XLayer.h"
#include "figures/XLink.h"
#include "figures/XPortContainer.h"
#include "figures/XPortDesc.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "support/StreamTestSupport.h"

// `bytes` with `len` bytes at `pos` replaced by `data`.
inline XByteArray Patched(const XByteArray& bytes, int pos, const char* data, int len)
{
    XByteArray copy(bytes.Data(), bytes.Length());
    copy.Replace(pos, len, data, len);
    return copy;
}

inline XByteArray PatchedInt32(const XByteArray& bytes, int pos, int32_t value)
{
    const uint32_t bits = uint32_t(value);
    const char data[4] = {char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits)};
    return Patched(bytes, pos, data, 4);
}

inline XByteArray PatchedDouble(const XByteArray& bytes, int pos, double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char data[8];
    for (int i = 0; i < 8; ++i) {
        data[i] = char(bits >> (56 - 8 * i));
    }
    return Patched(bytes, pos, data, 8);
}

inline XByteArray Prefix(const XByteArray& bytes, int len)
{
    return XByteArray(bytes.Data(), len);
}

inline int32_t IdOf(const XObject* object)
{
    return object != nullptr ? object->GetId() : 0;
}

// The ids a figure's record holds, in the order it writes them: the figure, its connection object (and a port
// descriptor's owner, a link's two ends), then those of each port of a connectable shape, or a connector's
// shapes and ports followed by its path's.
inline std::vector<int32_t> FigIdsInWriteOrder(const XFig& fig)
{
    std::vector<int32_t> ids{fig.GetId()};
    if (const XConnObject* object = fig.GetConnObject()) {
        ids.push_back(object->GetId());
        if (object->IsKindOf(XPortDesc::ClassInfo())) {
            ids.push_back(IdOf(static_cast<const XPortDesc*>(object)->GetOwner()));
        }
        if (object->IsKindOf(XLink::ClassInfo())) {
            const auto* link = static_cast<const XLink*>(object);
            ids.push_back(IdOf(link->GetFrom()));
            ids.push_back(IdOf(link->GetTo()));
        }
    }
    if (fig.IsKindOf(XEdgeFig::ClassInfo())) {
        const auto& edge = static_cast<const XEdgeFig&>(fig);
        for (const XObject* end : {static_cast<const XObject*>(edge.GetStartFig()),
                                   static_cast<const XObject*>(edge.GetStartPort()),
                                   static_cast<const XObject*>(edge.GetEndFig()),
                                   static_cast<const XObject*>(edge.GetEndPort())}) {
            ids.push_back(IdOf(end));
        }
        const std::vector<int32_t> pathIds = FigIdsInWriteOrder(*edge.GetPath());
        ids.insert(ids.end(), pathIds.begin(), pathIds.end());
    }
    if (fig.IsKindOf(XGroupFig::ClassInfo())) {
        for (const XFig* child : static_cast<const XGroupFig&>(fig).GetChildren()) {
            const std::vector<int32_t> childIds = FigIdsInWriteOrder(*child);
            ids.insert(ids.end(), childIds.begin(), childIds.end());
        }
    }
    if (fig.IsKindOf(XNodeFig::ClassInfo())) {
        for (const XPortFig* port : static_cast<const XNodeFig&>(fig).GetPorts()) {
            const std::vector<int32_t> portIds = FigIdsInWriteOrder(*port);
            ids.insert(ids.end(), portIds.begin(), portIds.end());
        }
    }
    return ids;
}

// The ids a drawing writes, in the order it writes them: each layer, then the figures of a figure layer.
inline std::vector<int32_t> IdsInWriteOrder(const XDrawing& drawing)
{
    std::vector<int32_t> ids;
    for (const XLayer* layer : drawing.GetLayers()) {
        ids.push_back(layer->GetId());
        for (const XFig* fig : layer->GetFigs()) {
            const std::vector<int32_t> figIds = FigIdsInWriteOrder(*fig);
            ids.insert(ids.end(), figIds.begin(), figIds.end());
        }
    }
    return ids;
}

// Equal stored forms apart from object ids: every byte that differs lies in a four-byte field that holds the
// k-th id of `idsA` in `a` and the k-th id of `idsB` in `b`, and each id field is met in write order.
inline ::testing::AssertionResult SameExceptIds(const XByteArray& a, const std::vector<int32_t>& idsA,
                                                const XByteArray& b, const std::vector<int32_t>& idsB)
{
    if (a.Length() != b.Length()) {
        return ::testing::AssertionFailure() << "lengths " << a.Length() << " and " << b.Length();
    }
    if (idsA.size() != idsB.size()) {
        return ::testing::AssertionFailure() << "id counts " << idsA.size() << " and " << idsB.size();
    }
    auto idAt = [](const XByteArray& bytes, int pos) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | static_cast<unsigned char>(bytes.Data()[pos + i]);
        }
        return int32_t(value);
    };
    size_t nextId = 0;
    int pos = 0;
    while (pos < a.Length()) {
        if (a.Data()[pos] == b.Data()[pos]) {
            ++pos;
            continue;
        }
        // The differing byte must belong to the next id field; ids are small, so the field may start up to
        // three bytes earlier.
        bool explained = false;
        for (int start = pos - 3; start <= pos && !explained; ++start) {
            if (start < 0 || start + 4 > a.Length()) {
                continue;
            }
            for (size_t k = nextId; k < idsA.size(); ++k) {
                if (idAt(a, start) == idsA[k] && idAt(b, start) == idsB[k]) {
                    explained = true;
                    nextId = k + 1;
                    pos = start + 4;
                    break;
                }
            }
        }
        if (!explained) {
            return ::testing::AssertionFailure() << "byte " << pos << " differs outside an id";
        }
    }
    return ::testing::AssertionSuccess();
}
