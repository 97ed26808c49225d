#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace testing_net {

// What the server answers on one path.
struct Route {
    std::string path {};
    int status = 200;
    std::string body {};
    std::vector<std::pair<std::string, std::string>> headers {};
    double delaySeconds = 0; // Wait before answering; the server caps it at 30 s.
    bool drop = false;       // Close the connection without any answer.
    bool sendLength = true;  // false: no Content-Length, the body ends when the connection closes.
};
using Routes = std::vector<Route>;

// Which certificate the server presents.
enum class ServerCertificate {
    Loopback,  // Issued for 127.0.0.1 and localhost.
    OtherHost, // Issued for "other-host.example" only.
};

// Throwaway self-signed certificates made with the openssl command once per test process, deleted at exit.
struct TestCertificates {
    std::filesystem::path loopbackCert {}, loopbackKey {};
    std::filesystem::path otherHostCert {}, otherHostKey {};
    std::filesystem::path trustedBoth {}; // Both certificates in one PEM file, to give the client as trusted CAs.
    bool isReady = false;
};
const TestCertificates& Certificates();

// A port on 127.0.0.1 that nothing listens on (bound, read and closed again).
uint16_t ClosedPort();

// An HTTPS server on 127.0.0.1 (scripts/https_test_server.py) answering from a fixed list of routes and recording
// every request. Started by the constructor; killed and reaped by the destructor.
class LoopbackHttpsServer final {
public:
    explicit LoopbackHttpsServer(std::vector<Route> routes, ServerCertificate certificate = ServerCertificate::Loopback);
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    bool IsRunning() const { return port != 0; }
    uint16_t Port() const { return port; }
    // "https://127.0.0.1:<port>" followed by `target` (path and query).
    std::string Url(const std::string& target) const;

    // Reads what the server has reported, waiting at most `wait` for something to arrive.
    void ReadReports(std::chrono::milliseconds wait);
    // Targets ("/path?query") of the requests seen so far, in arrival order.
    const std::vector<std::string>& Requests() const { return requests; }
    // Targets of the requests whose client closed the connection while the server delayed its answer.
    const std::vector<std::string>& HangUps() const { return hangUps; }
    int TlsFailures() const { return tlsFailures; }

private:
    void HandleLine(const std::string& line);

    std::filesystem::path configFile;
    pid_t child = -1;
    int stdinWrite = -1;  // Closing it tells the server to exit.
    int stdoutRead = -1;
    std::string pending;
    std::vector<std::string> requests;
    std::vector<std::string> hangUps;
    int tlsFailures = 0;
    uint16_t port = 0;
};

} // namespace testing_net
