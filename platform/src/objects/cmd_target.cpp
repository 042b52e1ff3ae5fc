// The root of the message-map chain, the search along it and the call of a found handler.
#include "platform/cmd_target.h"

#include <stdexcept>
#include <string>

#include "platform/app.h"
#include "platform/messages.h"

namespace {

// The root map holds only its terminator. FindMessageEntry stops on AfxSig_end alone, so a map
// without such an entry would be read past its end.
constexpr AFX_MSGMAP_ENTRY kRootEntries[] = {{0, 0, 0, 0, AfxSig_end, {.vv = nullptr}}};

// Code and id count only for WM_COMMAND; other messages match on the number alone. The id range
// includes both ends: 100 to 105 takes 105 but not 106.
bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT code, UINT id)
{
    if (entry.nMessage != message) return false;
    if (message != WM_COMMAND) return true;
    return entry.nCode == code && entry.nID <= id && id <= entry.nLastID;
}

}  // namespace

const AFX_MSGMAP CCmdTarget::messageMap = {&CCmdTarget::_GetBaseMessageMap, kRootEntries};

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return &CCmdTarget::messageMap;
}

// Searches the map that GetMessageMap returns, then its bases. The first match wins, so an earlier
// entry hides later ones and those of base maps.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry) {
            if (Matches(*entry, message, code, id)) return entry;
        }
    }
    return nullptr;
}

void CCmdTarget::InvokeHandler(const AFX_MSGMAP_ENTRY& entry, WPARAM wParam)
{
    // The signature picks the union member to call through, so it must name the one that the entry
    // stored.
    switch (entry.nSig) {
        case AfxSig_vv:
            (this->*entry.pfn.vv)();
            return;
        case AfxSig_vw:
            (this->*entry.pfn.vw)(static_cast<UINT>(wParam));
            return;
        default:
            throw std::logic_error("message map entry for message " + std::to_string(entry.nMessage) +
                                   " has the unknown handler signature " + std::to_string(entry.nSig));
    }
}

void CCmdTarget::BeginWaitCursor()
{
    if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(-1);
}
