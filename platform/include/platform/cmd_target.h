// CCmdTarget: the base of every class that receives messages through a message map, and the
// owner of the wait-cursor calls.
#pragma once

#include "platform/message_map.h"
#include "platform/object.h"

class PLATFORM_API CCmdTarget : public CObject {
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Show and end the application's wait cursor (counted: nested calls balance). They act on the
    // current application object; without one they do nothing.
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    // The class's message map; the root map has no entries and no base.
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP messageMap;
    // The name the message-map declarations of the component's classes use, reserved or not.
    static const AFX_MSGMAP* _GetBaseMessageMap() { return nullptr; }  // NOLINT(bugprone-reserved-identifier)

    // The first entry of the map chain for this message (and, for WM_COMMAND, this notification
    // code and control id), or nullptr.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
    // Calls the entry's handler with its stored signature.
    void InvokeHandler(const AFX_MSGMAP_ENTRY& entry, WPARAM wParam);

    friend class CWnd;
};
