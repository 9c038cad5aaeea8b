/*
 * Runs an asynchronous body as a provider value. On each build the element starts the body's task.
 * When the task ends and the element is still on the same generation, the element stores the
 * result as an AsyncValue, publishes it to the container and settles the pending FutureOutcome
 * that result() callers wait on. A task of an earlier generation is dropped, so only the newest
 * computation lands. Waiters of a discarded computation are answered by its successor, and a
 * removed element fails them with ProviderDisposedError. FutureOf exposes the awaitable result,
 * and a family makes one such provider per argument under one shared identity.
 */
#pragma once

#include "platform/providers/async_value.h"
#include "platform/providers/future_outcome.h"
#include "platform/providers/provider_definition.h"
#include "platform/providers/ref.h"

#include <qcoro/qcorotask.h>

#include <type_traits>

template<typename T> class FutureElement : public ProviderElement {
public:
    using Body = std::function<QCoro::Task<T>(Ref &)>;

    FutureElement(ProviderKey key, QString name, bool autoDispose, std::shared_ptr<const Body> body)
        : ProviderElement(std::move(key), std::move(name), autoDispose), m_body(std::move(body)) {}

    const AsyncValue<T> &value() const { return m_value; }

    // The result of the current computation, or of the next one when this one is discarded
    // before it ends.
    QCoro::Task<T> result() {
        auto outcome = m_pending;
        // While the value is loading, every caller shares m_pending, which the first of them
        // creates. Once the value is settled, each call gets a fresh outcome that is settled at
        // once. A reload keeps the old data but still counts as loading, so a caller during a
        // reload waits for the new result instead of getting the old rows.
        if (!m_value.isLoading()) {
            outcome = std::make_shared<FutureOutcome<T>>();
            // A failed value has no data, so the outcome carries nullopt with the error, and
            // result() rethrows that error.
            outcome->settle(m_value.hasValue() ? std::optional<T>(m_value.value()) : std::nullopt,
                            m_value.error());
        } else if (!outcome) {
            outcome = m_pending = std::make_shared<FutureOutcome<T>>();
        }
        // The keep-alive object goes into the awaiting coroutine's frame and stays there for the
        // whole wait.
        return awaitOutcome(std::move(outcome), ProviderKeepAlive(*this));
    }

protected:
    void build(Ref &) override {
        // reloading() keeps the previous data readable while the new computation runs.
        m_value = m_value.reloading();
        // generation() here is the number the container has just raised for this build, and run
        // compares against it when the task ends.
        run(m_body, currentRef(), std::static_pointer_cast<FutureElement>(shared_from_this()), generation());
    }

    // A failed value turns back to loading. m_pending is left in place, so whoever awaits result()
    // is answered by the rebuild that follows.
    void discard() override {
        // Only the data survives, for the reload.
        if (!m_value.hasValue())
            m_value = AsyncValue<T>::loading();
    }

    void abandon() override {
        // No further computation will come for this element, so its waiters fail with
        // ProviderDisposedError. They are resumed through settleLater, from the event loop, rather
        // than in the middle of the removal or teardown that called this.
        m_value = AsyncValue<T>::loading();
        if (auto pending = std::exchange(m_pending, nullptr))
            FutureOutcome<T>::settleLater(std::move(pending), std::make_exception_ptr(ProviderDisposedError(
                                                                  "provider value was disposed")));
    }

private:
    // Parameters by value: the task starts at once and outlives this call.
    static QCoro::Task<> run(std::shared_ptr<const Body> body, std::shared_ptr<Ref> ref,
                             std::weak_ptr<FutureElement> target, quint64 generation) {
        std::optional<T> value;
        std::exception_ptr error;
        // A throw from the body, even one before its first suspension, is caught here and stored
        // as a failed value instead of leaving the task.
        try {
            value.emplace(co_await (*body)(*ref));
        } catch (...) {
            error = std::current_exception();
        }
        // Worked case: build 1 runs with generation 1, markStale ends it (2) and the rebuild
        // starts at 3. When task 1 finishes, its 1 differs from 3, so it returns and leaves
        // m_pending to task 3.
        auto element = target.lock();
        // A discarded computation must not overwrite the value of its successor.
        if (!element || !element->container() || element->generation() != generation)
            co_return;
        element->settle(std::move(value), error);
    }

    static QCoro::Task<T> awaitOutcome(std::shared_ptr<FutureOutcome<T>> outcome,
                                       ProviderKeepAlive keepAlive) {
        // A named awaiter: g++ 12 destroys a braced temporary awaiter twice.
        typename FutureOutcome<T>::Awaiter settled{outcome};
        co_await settled;
        Q_UNUSED(keepAlive);
        // An outcome that carries an error rethrows it here, so co_await on result() throws the
        // body's exception.
        co_return outcome->result();
    }

    void settle(std::optional<T> value, std::exception_ptr error) {
        // data() takes its argument by value, so the data is copied there; value is still needed
        // below to settle the waiters.
        m_value = value ? AsyncValue<T>::data(*value) : AsyncValue<T>::failure(error);
        auto pending = std::exchange(m_pending, nullptr);
        if (error)
            reportFailure(error);
        // Settled within the build: the container tells the watchers when the build returns.
        if (!isBuilding())
            publish();
        // The waiters are resumed last, after the stored value and the container's listeners are
        // up to date.
        if (pending)
            pending->settle(std::move(value), error);
    }

    // run takes its own reference to the body, so a running task keeps the body even after the
    // element is gone.
    std::shared_ptr<const Body> m_body;
    AsyncValue<T> m_value = AsyncValue<T>::loading();
    // Non-null only while some caller awaits a computation that has not ended. Cleared by settle
    // and by abandon, but not by discard.
    std::shared_ptr<FutureOutcome<T>> m_pending;
};

template<typename T> class FutureProvider;

// `provider.future()`: the result to await, `co_await ref.read(notesProvider.future())`. Watching
// it rebuilds the watcher when the provider recomputes, not when it settles.
template<typename T> class FutureOf {
public:
    using Value = QCoro::Task<T>;
    // The container skips edges and listeners without followsUpdates when a value is published,
    // but markStale follows every edge. So a settle leaves such a watcher alone, while an
    // invalidation of the provider rebuilds it.
    static constexpr bool followsUpdates = false;

    explicit FutureOf(FutureProvider<T> provider) : m_provider(std::move(provider)) {}

    std::shared_ptr<ProviderElement> element(ProviderContainer &container) const {
        return m_provider.element(container);
    }
    QCoro::Task<T> valueOf(ProviderElement &element) const {
        // Each read starts its own awaiting task, so several readers each hold a separate result
        // task.
        return static_cast<FutureElement<T> &>(element).result();
    }

private:
    FutureProvider<T> m_provider;
};

namespace provider_detail {
// Finishes without suspending, so a fixed-value override settles during build and is available as
// soon as the build returns.
template<typename T> QCoro::Task<T> readyTask(T value) {
    co_return value;
}
} // namespace provider_detail

template<typename T, typename Arg> class FutureProviderFamily;

// A value computed by an asynchronous body; watchers see it loading, failed or available.
template<typename T> class FutureProvider : public ProviderDefinition<std::function<QCoro::Task<T>(Ref &)>> {
    using Base = ProviderDefinition<std::function<QCoro::Task<T>(Ref &)>>;

public:
    using Value = AsyncValue<T>;
    using Body = std::function<QCoro::Task<T>(Ref &)>;
    static constexpr bool followsUpdates = true;

    FutureProvider(QString name, Body body) : Base(std::move(name), false, std::move(body)) {}
    FutureProvider(QString name, AutoDisposeTag, Body body) : Base(std::move(name), true, std::move(body)) {}

    FutureOf<T> future() const { return FutureOf<T>(*this); }

    std::shared_ptr<ProviderElement> element(ProviderContainer &container) const {
        return container.obtain(this->key(), [&] {
            return std::make_shared<FutureElement<T>>(this->key(), this->name(), this->isAutoDispose(),
                                                      this->bodyIn(container));
        });
    }
    AsyncValue<T> valueOf(ProviderElement &element) const {
        return static_cast<FutureElement<T> &>(element).value();
    }

    // A body, or a fixed value that is available at once.
    template<typename Replacement> static std::shared_ptr<const void> makeOverride(Replacement replacement) {
        // A replacement callable with a Ref becomes the new body. Anything else is taken as the
        // value itself: it is converted to T once and copied into a ready task on each build. For
        // example, an override of 3 for FutureProvider<int> makes every build settle with 3 at
        // once.
        if constexpr (std::is_invocable_v<Replacement &, Ref &>)
            return std::make_shared<const Body>(std::move(replacement));
        else
            return std::make_shared<const Body>(
                [value = T(std::move(replacement))](Ref &) { return provider_detail::readyTask<T>(value); });
    }

private:
    template<typename, typename> friend class FutureProviderFamily;

    // Reserved to the family, which passes its own identity, the argument's key text and a
    // resolver for the member's body.
    FutureProvider(QString name, bool autoDispose, const void *family, QString argument,
                   typename Base::Resolver resolve)
        : Base(std::move(name), autoDispose, family, std::move(argument), std::move(resolve)) {}
};

template<typename T, typename Arg>
class FutureProviderFamily : public FamilyDefinition<std::function<QCoro::Task<T>(Ref &, Arg)>> {
    using Base = FamilyDefinition<std::function<QCoro::Task<T>(Ref &, Arg)>>;

public:
    using Body = std::function<QCoro::Task<T>(Ref &, Arg)>;

    FutureProviderFamily(QString name, Body body) : Base(std::move(name), false, std::move(body)) {}
    FutureProviderFamily(QString name, AutoDisposeTag, Body body)
        : Base(std::move(name), true, std::move(body)) {}

    FutureProvider<T> operator()(Arg argument) const {
        // Each call makes a new definition object carrying the family's identity, the same for
        // every argument.
        QString key = familyArgumentKey(argument);
        return FutureProvider<T>(
            this->name(), this->isAutoDispose(), this->identity(), std::move(key),
            this->template memberResolver<typename FutureProvider<T>::Body>(std::move(argument)));
    }

    template<typename Replacement> static std::shared_ptr<const void> makeOverride(Replacement replacement) {
        // Only a body over (Ref, Arg) is accepted here; there is no fixed-value form as there is
        // for a single provider.
        return std::make_shared<const Body>(std::move(replacement));
    }
};
