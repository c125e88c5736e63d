/*
 * Sends HTTP requests through the browser's fetch and brings the answers back to the engine. send
 * moves the request into a heap block that lives as long as the fetch; finished, called on success
 * and failure alike, takes that block back, builds the HttpAnswer and posts the callback to the
 * main thread queue. Only then does it call the wake function, so a sleeping loop finds the answer
 * already waiting.
 */
#include "frontend/web/FetchTransport.h"

#include <emscripten/fetch.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace web {

namespace {

// What a fetch under way owns until its answer: the strings the browser reads from.
struct InFlight {
    engine::HttpRequest request;
    std::vector<const char*> headers;  // name, value, ..., null
    std::function<void(engine::HttpAnswer)> done;
    engine::MainThreadQueue* queue = nullptr;
    // Points at the transport's own member, so the transport must still exist when the answer
    // comes.
    std::function<void()>* wake = nullptr;
};

// Returns the number in the Retry-After header, matched in any letter case ("120" gives 120), or
// -1 when the answer has none.
double retryAfterOf(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return -1;
    std::string text(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
    double wait = -1;
    char** pairs = emscripten_fetch_unpack_response_headers(text.c_str());
    for (char** pair = pairs; pair && pair[0] && pair[1]; pair += 2) {
        if (strcasecmp(pair[0], "retry-after") == 0) wait = std::atof(pair[1]);
    }
    emscripten_fetch_free_unpacked_response_headers(pairs);
    return wait;
}

void finished(emscripten_fetch_t* fetch) {
    std::unique_ptr<InFlight> flight(static_cast<InFlight*>(fetch->userData));
    engine::HttpAnswer answer;
    answer.status = fetch->status;
    if (fetch->data != nullptr && fetch->numBytes > 0)
        answer.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    if (answer.status == 0) answer.failure = "the browser could not reach the server";
    answer.retryAfter = answer.status != 0 ? retryAfterOf(fetch) : -1;
    // Closing frees the fetch's memory, so the body and headers are copied out before it.
    emscripten_fetch_close(fetch);
    flight->queue->post(
        [done = std::move(flight->done), answer = std::move(answer)] { done(answer); });
    if (*flight->wake) (*flight->wake)();
}

}  // namespace

FetchTransport::FetchTransport(std::string baseUrl, engine::MainThreadQueue& queue,
                               std::function<void()> wake)
    : baseUrl_(std::move(baseUrl)), queue_(queue), wake_(std::move(wake)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

void FetchTransport::send(engine::HttpRequest request,
                          std::function<void(engine::HttpAnswer)> done) {
    auto flight = std::make_unique<InFlight>();
    flight->request = std::move(request);
    flight->done = std::move(done);
    flight->queue = &queue_;
    flight->wake = &wake_;
    // The pointers are taken only after the request has moved into the flight, since moving a
    // short string can change where its characters lie.
    for (const auto& [name, value] : flight->request.headers) {
        flight->headers.push_back(name.c_str());
        flight->headers.push_back(value.c_str());
    }
    flight->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, flight->request.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = flight->headers.data();
    if (!flight->request.body.empty()) {
        attr.requestData = flight->request.body.data();
        attr.requestDataSize = flight->request.body.size();
    }
    attr.onsuccess = finished;
    attr.onerror = finished;
    attr.userData = flight.get();
    const std::string url = baseUrl_ + flight->request.path;
    // Released before the fetch starts, so that finished is the sole owner even if it runs before
    // emscripten_fetch returns.
    flight.release();  // the browser's callback owns it now
    emscripten_fetch(&attr, url.c_str());
}

}  // namespace web
