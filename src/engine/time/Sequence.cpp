#include "engine/time/Sequence.h"

namespace pk {

float Sequence::resume() {
    if (!m_handle || m_handle.done()) return -1;
    promise_type& root = m_handle.promise();
    root.pendingWait = -1;
    Handle next = root.current ? root.current : m_handle;
    next.resume();
#if PK_SEQUENCE_LOOP
    // A sequence that started or finished another one has named who goes on.
    while (!m_handle.done() && root.pendingWait < 0 && root.current && root.current != next) {
        next = root.current;
        next.resume();
    }
    if (!m_handle.done() && root.pendingWait < 0) root.pendingWait = 0;
#endif
    if (m_handle.done()) {
        if (root.error) std::rethrow_exception(root.error);
        return -1;
    }
    return root.pendingWait;
}

} // namespace pk
