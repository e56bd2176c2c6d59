#pragma once

#include <QtGlobal>

namespace kv {

// A statement waiting for another terminal's write lock blocks the window. After a moment of
// waiting the please-wait window shows, so the user sees that the program works, and the
// windows are drawn while the wait goes on; it goes again when the statement ends. Only on the
// thread of the windows; background work waits unseen.

// The engine calls this on each pause of a lock wait, with the time waited so far.
void mesgulBekleniyor(qint64 gecenMs);

// The waits of one call of the connection share one budget (the setting's wait time): a
// statement tried again after a wait that ran out must not wait it all over. The engine tells
// when a wait begins, then asks how long the call has waited in all, this wait's buMs with it.
void mesgulBeklemeBasladi();
qint64 mesgulToplamBekleme(qint64 buMs);

// Around one call of the connection: hides the window if a lock wait inside showed it, and
// begins the call's wait budget. A call made by something drawn during a lock wait (it should
// not happen: timers, input and the network are held back then) is refused as busy rather than
// run inside the waiting statement.
class TMesgulKapsami
{
public:
    TMesgulKapsami();
    ~TMesgulKapsami();
    TMesgulKapsami(const TMesgulKapsami&) = delete;
    TMesgulKapsami& operator=(const TMesgulKapsami&) = delete;

private:
    bool m_dis; // the outermost scope of this thread
};

} // namespace kv
