#pragma once

#include <functional>
#include <utility>

// A controller that publishes immutable states; every watcher of its provider is told of each
// new state. Subclasses add the methods that compute the next state.
template<typename State> class StateNotifier {
public:
    using StateType = State;

    explicit StateNotifier(State initial) : m_state(std::move(initial)) {}
    virtual ~StateNotifier() = default;
    StateNotifier(const StateNotifier &) = delete;
    StateNotifier &operator=(const StateNotifier &) = delete;

    const State &state() const { return m_state; }

protected:
    void setState(State next) {
        m_state = std::move(next);
        if (m_published)
            m_published();
    }

private:
    template<typename, typename> friend class StateNotifierElement;

    State m_state;
    std::function<void()> m_published;
};
