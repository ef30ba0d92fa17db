/*
 * Runs any number of requests side by side on one curl multi handle, without blocking the frame.
 * Getting an address queues a transfer and returns a handle that shares its response. Once a frame
 * the poll moves all transfers along, takes each finished one off the list, fills in its response
 * and then calls back.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "engine/core/System.h"

namespace engine {
namespace {

constexpr long MostRedirects = 5;

// Each is held by pointer because curl keeps its address for `Receive`, and that must not change
// when the list grows.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl{curl_easy_init(), curl_easy_cleanup};
    std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
    Callback<HttpResponse> onDone;
    std::size_t maxBytes = 0;
    std::string received;
};

// Returning fewer bytes than were offered makes curl give up with `CURLE_WRITE_ERROR`. With a
// limit of 1000 and 900 received, 100 more are kept, but 101 end the transfer.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
    Transfer& transfer = *static_cast<Transfer*>(destination);
    if (transfer.received.size() + count > transfer.maxBytes) return 0;
    transfer.received.append(bytes, count);
    return count;
}

// The status is judged before curl's code, so a 404 whose page is too large is still a
// `ProtocolError`. A time-out after a 200 is a `DataError`; one before any status is a
// `ConnectionError`. A malformed address also has status 0, and so is told apart by its code.
HttpResult Classify(CURLcode code, long status) {
    if (status >= 400) return HttpResult::ProtocolError;
    if (code == CURLE_OK) return status < 300 ? HttpResult::Success : HttpResult::ProtocolError;
    const bool badAddress = code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL;
    return status == 0 && !badAddress ? HttpResult::ConnectionError : HttpResult::DataError;
}

void Conclude(Transfer& transfer, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(transfer.curl.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = *transfer.response;
    response.status = static_cast<int>(status);
    response.result = Classify(code, status);
    if (response.result == HttpResult::Success) {
        response.body = std::move(transfer.received);
    } else if (response.result == HttpResult::ProtocolError) {
        response.error = fmt::format("HTTP status {}", status);
    } else {
        response.error = code == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(code);
    }
    transfer.onDone(response);
}

class HttpClient : public System {
public:
    HttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        RunIn(Phase::Backends, [this] { Poll(); });
    }

    // Curl wants each transfer removed before the multi handle is cleaned up. Those cut short here
    // get no callback, and their responses stay `InProgress`.
    ~HttpClient() override {
        while (!transfers.empty()) Take(transfers.back()->curl.get());
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    HttpRequest Get(const std::string& url, Callback<HttpResponse> onDone, const HttpOptions& options) {
        Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>());
        transfer.onDone = std::move(onDone);
        transfer.maxBytes = options.maxBytes;

        CURL* curl = transfer.curl.get();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MostRedirects);
        // In whole milliseconds, so 2.5 seconds become 2500. Curl takes 0 to mean no limit.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a request that times out holds up the frame until its name look-up has ended.
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        // This only queues the transfer; the callback comes from a later poll, never from within
        // this call.
        curl_multi_add_handle(multi, curl);
        return HttpRequest(transfer.response);
    }

private:
    void Poll() {
        if (transfers.empty()) return;
        int left = 0;
        curl_multi_perform(multi, &left);
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            // Copied first, because removing the handle from the multi handle makes the message
            // invalid.
            const CURLcode code = message->data.result;
            // The transfer is already off the list but lives until this statement ends, so its
            // callback may start another request.
            Conclude(*Take(message->easy_handle), code);
        }
    }

    // The handle must belong to a listed transfer. It leaves the multi handle before its owner can
    // clean it up.
    std::unique_ptr<Transfer> Take(CURL* curl) {
        curl_multi_remove_handle(multi, curl);
        const auto found = std::ranges::find(transfers, curl, [](const auto& one) { return one->curl.get(); });
        std::unique_ptr<Transfer> taken = std::move(*found);
        transfers.erase(found);
        return taken;
    }

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace

HttpRequest Http::Get(std::string_view url, Callback<HttpResponse> onDone, const HttpOptions& options) {
    return Use<HttpClient>().Get(std::string(url), std::move(onDone), options);
}

}  // namespace engine
