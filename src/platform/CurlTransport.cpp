/*
 * Hands requests from send() to one worker thread through a mutex-guarded queue, performs them in
 * order with libcurl and posts their answers to the MainThreadQueue. work() takes a job and
 * releases the lock for the transfer; perform() sets up a fresh curl handle, and the callbacks
 * gather the body and Retry-After in a Received on its stack. A failed transfer comes back as
 * status 0 with a text. Shutdown needs two flags: stopping_, under the mutex, ends the loop, and
 * abort_, an atomic, cuts into a running transfer.
 */
#include "platform/CurlTransport.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <utility>

namespace engine {

namespace {

struct Received {
    std::string body;
    double retryAfter = -1;
    bool tooLong = false;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& received = *static_cast<Received*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so a body of exactly 1048576 bytes passes and one byte more fails.
    // Returning 0 makes libcurl report a write error; tooLong lets perform() name the real cause.
    if (received.body.size() + bytes > CurlTransport::kMaxAnswerBytes) {
        received.tooLong = true;
        return 0;  // ends the transfer
    }
    received.body.append(data, bytes);
    return bytes;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& received = *static_cast<Received*>(user);
    const std::string line(data, size * count);
    constexpr const char* kRetryAfter = "retry-after:";
    // The prefix is 12 characters with its colon. "Retry-After: 120" gives 120, as strtol skips
    // the space; a date there starts with a letter, so nothing is parsed and retryAfter stays -1.
    if (line.size() > 12) {
        std::string name = line.substr(0, 12);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == kRetryAfter) {
            char* end = nullptr;
            const long seconds = std::strtol(line.c_str() + 12, &end, 10);
            if (end != line.c_str() + 12 && seconds >= 0)
                received.retryAfter = static_cast<double>(seconds);
        }
    }
    return size * count;
}

// A non-zero return makes libcurl abort the transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// The static runs libcurl's global set-up once for all transports, before the constructor starts
// its worker.
void initialiseOnce() {
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

}  // namespace

CurlTransport::CurlTransport(std::string baseUrl, MainThreadQueue& queue)
    : baseUrl_(std::move(baseUrl)), queue_(queue) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
    initialiseOnce();
    worker_ = std::thread([this] { work(); });
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    abort_ = true;
    wake_.notify_all();
    // A job cut short still posts its failure to the queue before the loop ends, and the worker
    // uses the members until this join returns.
    worker_.join();
}

void CurlTransport::send(HttpRequest request, std::function<void(HttpAnswer)> done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({std::move(request), std::move(done)});
    }
    wake_.notify_all();
}

void CurlTransport::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked so that send() need not wait out a transfer of up to 15 seconds.
        lock.unlock();
        HttpAnswer answer = perform(job.request);
        queue_.post([done = std::move(job.done), answer = std::move(answer)] { done(answer); });
        lock.lock();
    }
}

HttpAnswer CurlTransport::perform(const HttpRequest& request) const {
    HttpAnswer answer;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        answer.failure = "libcurl could not start a request";
        return answer;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers,
                                                                           curl_slist_free_all);
    Received received;
    char error[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    const std::string url = baseUrl_ + request.path;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET") {
        // libcurl keeps this pointer without copying, so request.body must stay unchanged until
        // the transfer ends. The custom method set above keeps a PUT from going out as POST.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &received);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 5L);
    // Keeps libcurl from using signals for timeouts, which do not suit a worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this 0 libcurl would not call onProgress, and abort_ would have no effect.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abort_));
    // Only the game's own protocols, and never a redirect that could carry the secret away.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    const CURLcode code = curl_easy_perform(handle);
    // A 404 or 500 still counts as CURLE_OK and returns with its status and body.
    if (code != CURLE_OK) {
        answer.failure = received.tooLong ? "the answer is too long"
                                          : (error[0] ? error : curl_easy_strerror(code));
        return answer;
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    answer.body = std::move(received.body);
    answer.retryAfter = received.retryAfter;
    return answer;
}

}  // namespace engine
