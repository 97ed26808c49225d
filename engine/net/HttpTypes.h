#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

// The records of HTTP GET requests: what the game asks for and what it gets back.
namespace engine {

// Identifies one request of an HttpClient; zero is "none". A client never hands out the same id twice.
struct HttpRequestId final {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(HttpRequestId, HttpRequestId) = default;
};

// Why a request got no reply. An HTTP error status (404, 500) is a reply, not an error: it comes with None.
enum class HttpError {
    None,            // A reply arrived; read statusCode and body.
    BadUrl,          // The URL could not be parsed or names no host. Nothing was sent.
    NotHttps,        // The URL's scheme is not https (http, ftp, file...). Nothing was sent.
    CouldNotConnect, // The host name did not resolve, or the connection was refused or unreachable.
    Tls,             // The secure connection failed: certificate untrusted, expired or for another host, or handshake.
    Timeout,         // The connect or the total time-out ran out.
    BodyTooLarge,    // The body grew past maxBodyBytes; the transfer was stopped there.
    Transfer,        // The connection broke, the reply was not HTTP, or the client could not start the transfer.
};

// A short English name ("Timeout") for messages and test output.
const char* HttpErrorName(HttpError error);

struct HttpRequest final {
    // Full URL, "https://host[:port]/path?query", sent exactly as given (no redirect is ever followed).
    // May carry tokens, so it is never logged, nor copied into an error text.
    std::string url {};
    // Longest wait for the TCP connection and the TLS handshake. 0 or less takes the default, 10 s.
    std::chrono::milliseconds connectTimeout { 10000 };
    // Longest wait for the whole request, connection included, up to the body's last byte. 0 or less takes the
    // default, 30 s.
    std::chrono::milliseconds totalTimeout { 30000 };
    // Largest body accepted, in bytes, as received on the wire. A longer body ends the transfer with BodyTooLarge.
    // Default 1 MiB; 0 accepts only an empty body.
    size_t maxBodyBytes = 1024 * 1024;
};

struct HttpResponse final {
    HttpError error = HttpError::None;
    // One line in English saying what failed; empty when error is None. Holds no URL, host or reply text.
    std::string errorText {};
    // The reply's HTTP status (200, 404...) when error is None; 0 otherwise, even if a status had arrived.
    int statusCode = 0;
    // The reply's body as received when error is None, possibly empty; always empty otherwise, so a broken transfer
    // is never mistaken for a short reply.
    std::string body {};
};

struct HttpClientOptions final {
    // A PEM file of CA certificates trusted in addition to the system's CA directory, for tests with a throwaway
    // certificate. Empty (the default) trusts the system's certificates only. Verification itself is always on.
    std::string caFile {};
};

} // namespace engine
