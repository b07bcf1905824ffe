#pragma once
// Timed sequences: C++20 coroutines that read like the steps they implement.
//
//   Sequence Kitchen::FlourAction() {
//       co_await dissolve("flourInd");   // another Sequence runs to its end first
//       slide("flour");
//       co_await wait(0.5f);             // seconds of game time
//   }
//
// Start one with Script::start(); it runs at once up to its first wait. A wait
// of t resumes at the first frame whose game time has passed t. The script owns
// its sequences: they die with it (and with its scene). An exception ends the
// sequence for good; the engine logs it. Don't keep references to locals of the
// caller inside a sequence: it outlives the call that started it.

#include "engine/time/Coroutine.h"

#include <exception>
#include <string>
#include <utility>

// Handing control from one sequence straight to another (symmetric transfer) is a
// tail call, which the browser build's WebAssembly does not have; there resume()
// hands control on instead, in a loop: the same order of steps.
#ifdef __EMSCRIPTEN__
#define PK_SEQUENCE_LOOP 1
#else
#define PK_SEQUENCE_LOOP 0
#endif

namespace pk {

class Sequence {
public:
    struct promise_type {
        promise_type* root = this;                   ///< outermost sequence of the chain
        std::coroutine_handle<promise_type> current; ///< innermost, resumed next (root only)
        std::coroutine_handle<promise_type> parent;  ///< the sequence awaiting this one
        float pendingWait = -1;                      ///< set by a wait (root only)
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
#if PK_SEQUENCE_LOOP
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.parent) p.root->current = p.parent; // resume() goes on with it
            }
#else
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.parent) {
                    p.root->current = p.parent;
                    return p.parent;
                }
                return std::noop_coroutine();
            }
#endif
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept {
            return {};
        }
        void return_void() {}
        void unhandled_exception() {
            error = std::current_exception();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : m_handle(h) {}
    Sequence(Sequence&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        reset();
    }

    bool valid() const {
        return static_cast<bool>(m_handle);
    }
    bool done() const {
        return !m_handle || m_handle.done();
    }

    /// Runs until the next wait or the end. Returns the wait in seconds, or a
    /// negative value when the sequence has ended. Rethrows what ended it.
    float resume();

    // Awaiting another sequence runs it to its end inside this one.
    bool await_ready() const noexcept {
        return !m_handle || m_handle.done();
    }
#if PK_SEQUENCE_LOOP
    void await_suspend(Handle parent) noexcept {
#else
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
#endif
        promise_type& p = m_handle.promise();
        p.parent = parent;
        p.root = parent.promise().root;
        p.root->current = m_handle;
#if !PK_SEQUENCE_LOOP
        return m_handle;
#endif
    }
    void await_resume() {
        if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
    }

private:
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

/// `co_await Wait{s}`: suspends for s seconds of game time (0: until the next frame).
struct Wait {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().root->pendingWait = seconds < 0 ? 0 : seconds;
        h.promise().root->current = h;
    }
    void await_resume() const noexcept {}
};

} // namespace pk
