// Message maps: static tables that route messages to member functions, chained to the base
// class's table.
//
// A class declares DECLARE_MESSAGE_MAP() in its body and fills its table in its source:
//
//     BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//         ON_WM_TIMER()
//         ON_BN_CLICKED(IDC_START, OnStart)
//     END_MESSAGE_MAP()
//
// Each entry macro checks the handler's signature at compile time (the static_cast to the
// entry's handler type fails for any other). Dispatch looks for the first
// entry that matches in the class's own table, then in its base's, and so on up to CCmdTarget.
#pragma once

#include "platform/types.h"

class CCmdTarget;

#define afx_msg

using AFX_PMSG = void (CCmdTarget::*)();
using AFX_PMSGW = void (CCmdTarget::*)(UINT);

// How an entry's handler is called: the signature tells which member of AfxHandler is set.
enum AfxSig : UINT_PTR {
    AfxSig_end = 0,
    AfxSig_vv,  // void (): commands and button notifications
    AfxSig_vw,  // void (UINT): WM_TIMER with the timer identifier
};

union AfxHandler {
    AFX_PMSG vv;
    AFX_PMSGW vw;
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // the window message
    UINT nCode;      // the notification code, for WM_COMMAND
    UINT nID;        // the first control id, for WM_COMMAND
    UINT nLastID;    // the last control id of a range
    UINT_PTR nSig;   // an AfxSig
    AfxHandler pfn;  // the handler
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// clang-format off
// The entries live in a function so that the entry macros can name the mapped class as ThisClass;
// `_messageEntries()` hands out that table, `messageMap` links it to the base class's map.
#define DECLARE_MESSAGE_MAP()                         \
private:                                              \
    static const AFX_MSGMAP_ENTRY* _messageEntries(); \
                                                      \
protected:                                            \
    static const AFX_MSGMAP messageMap;               \
    static const AFX_MSGMAP* _GetBaseMessageMap();    \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                               \
    const AFX_MSGMAP* theClass::_GetBaseMessageMap() { return &baseClass::messageMap; }     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return &theClass::messageMap; }     \
    const AFX_MSGMAP theClass::messageMap = {&theClass::_GetBaseMessageMap,                 \
                                             theClass::_messageEntries()};                   \
    const AFX_MSGMAP_ENTRY* theClass::_messageEntries()                                      \
    {                                                                                        \
        using ThisClass [[maybe_unused]] = theClass;                                         \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                          \
            {0, 0, 0, 0, AfxSig_end, {.vv = nullptr}}}; \
        return entries;                            \
    }

// WM_TIMER to `void OnTimer(UINT nIDEvent)`.
#define ON_WM_TIMER() \
    {WM_TIMER, 0, 0, 0, AfxSig_vw, {.vw = static_cast<AFX_PMSGW>(&ThisClass::OnTimer)}},

// BN_CLICKED from control `id` to `void handler()`, a member of the mapped class.
#define ON_BN_CLICKED(id, handler)                                                     \
    {WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vv, \
     {.vv = static_cast<AFX_PMSG>(&ThisClass::handler)}},

// WM_COMMAND with notification 0 from `id` (buttons, menus, accelerators) to `void handler()`.
#define ON_COMMAND(id, handler)                                               \
    {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig_vv, \
     {.vv = static_cast<AFX_PMSG>(&ThisClass::handler)}},
// clang-format on
