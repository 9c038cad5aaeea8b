/*
 * Keeps scripted answers in a queue of functions. answer() queues a status-200 response; fail()
 * queues one that throws the given exception. post and get both log a FakeCall before taking the
 * next entry, GET with its query and POST with its body. A call beyond the script throws
 * std::logic_error, so a test that scripts too few answers fails loudly instead of hanging.
 */
#pragma once

// An HttpClient that answers from a script: each call takes the next answer (a body, or an
// exception to throw) and remembers what was asked.

#include "platform/http/http_client.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <deque>
#include <exception>
#include <functional>
#include <stdexcept>

struct FakeCall {
    QByteArray method;
    QUrl url;
    HttpQuery query;
    QByteArray body;
};

class FakeHttpClient : public HttpClient {
public:
    void answer(QByteArray body) {
        m_answers.push_back([body] { return HttpResponse{200, {}, body}; });
    }
    void answer(const char *body) { answer(QByteArray(body)); }
    // The exception is copied into the function and thrown by value each time, so callers catch
    // exactly the type that was passed in.
    template<typename Exception> void fail(Exception error) {
        m_answers.push_back([error]() -> HttpResponse { throw error; });
    }

    QCoro::Task<HttpResponse> post(QUrl url, QByteArray body, HttpHeaders) override {
        calls.append({"POST", url, {}, body});
        co_return next();
    }
    QCoro::Task<HttpResponse> get(QUrl url, HttpQuery query, HttpHeaders) override {
        calls.append({"GET", url, query, {}});
        co_return next();
    }

    QList<FakeCall> calls;

private:
    HttpResponse next() {
        if (m_answers.empty())
            throw std::logic_error("FakeHttpClient: no answer scripted");
        auto answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer();
    }

    std::deque<std::function<HttpResponse()>> m_answers;
};
