#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace API::inline LogEvent {

/// Of an analytics event: `{"star", std::to_string(star)}` or `{"value", 0.5}`.
struct Parameter {
    std::string Name;
    std::variant<std::string, double> Value;
};

/// What `FirebaseLogger` needs of an analytics service.
class IAnalytics {
public:
    static constexpr std::string_view EventLogin = "login";
    static constexpr std::string_view UserPropertySignUpMethod = "sign_up_method";

    virtual ~IAnalytics() = default;

    /// Off at first; while it is off, events are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// An event after that long without one begins a new session.
    virtual void SetSessionTimeout(double seconds) = 0;
    virtual void Send(std::string_view name, std::span<const Parameter> parameters) = 0;
};

}  // namespace API::inline LogEvent
