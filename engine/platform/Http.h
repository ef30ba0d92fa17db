#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,  ///< No server answered.
    ProtocolError,    ///< It answered with an error status.
    DataError,        ///< The answer was cut off, too slow or too large, or the address is unusable.
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string body;   ///< Empty unless it succeeded.
    std::string error;  ///< In words, without the address.
};

struct HttpOptions {
    double timeoutSeconds = 10;  ///< For the whole exchange, by the wall clock.
    std::size_t maxBytes = 1 << 20;
};

/// A request under way; a routine can wait for it. It goes on whether or not the handle is kept.
class HttpRequest {
public:
    explicit HttpRequest(std::shared_ptr<const HttpResponse> response) : response(std::move(response)) {}

    bool IsDone() const { return response->result != HttpResult::InProgress; }
    const HttpResponse& Response() const { return *response; }

private:
    std::shared_ptr<const HttpResponse> response;
};

/// No frame waits for the network. A request ends in `Phase::Backends` of a later frame, however it goes.
namespace Http {

/// Speaks http and https only, and follows redirects.
HttpRequest Get(std::string_view url, Callback<HttpResponse> onDone = {}, const HttpOptions& options = {});

}  // namespace Http
}  // namespace engine
