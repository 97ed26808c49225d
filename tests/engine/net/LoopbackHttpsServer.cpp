/*
 * Runs a Python HTTPS server as a child process and turns the text lines it prints into a port,
 * request lists and a failure count. The constructor obtains the shared certificates, writes a
 * JSON config, connects two pipes, spawns the script and then pumps ReadReports until a PORT line
 * arrives. Later reports sit in the pipe until a test calls ReadReports again, so the recorded
 * lists are as fresh as the last call. The setup steps that are checked return early on failure
 * and leave the port at 0, which IsRunning shows as false.
 */
#include "LoopbackHttpsServer.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace testing_net {

namespace {

    std::filesystem::path MakeTempDir()
    {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string and afterwards holds the real directory name. An empty path tells callers that it
        // failed.
        std::string pattern = (std::filesystem::temp_directory_path() / "tidytables-http-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return {};
        return pattern;
    }

    // Runs a program to completion with its output thrown away; true when it exited with 0.
    bool RunQuietly(std::vector<std::string> args)
    {
        // The pointers refer into `args`, which is taken by value so that the strings are writable
        // and outlive the spawn.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        // posix_spawnp searches PATH and returns its error number directly instead of setting
        // errno.
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return false;
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    bool MakeSelfSigned(const std::filesystem::path& cert, const std::filesystem::path& key, const std::string& name,
        const std::string& altNames)
    {
        // The arguments reach openssl without a shell, so paths with spaces need no quoting.
        // -nodes leaves the key unencrypted, so loading it needs no passphrase.
        return RunQuietly({ "openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-days", "2", "-subj", "/CN=" + name, "-addext", "subjectAltName=" + altNames, "-keyout",
            key.string(), "-out", cert.string() });
    }

    // Owns the directory that holds every generated file. `dir` is initialised before the
    // constructor body runs; any early return leaves isReady false, and the destructor still
    // removes what was made.
    struct CertificateStore {
        std::filesystem::path dir = MakeTempDir();
        TestCertificates certs;

        CertificateStore()
        {
            if (dir.empty())
                return;
            certs.loopbackCert = dir / "loopback.pem";
            certs.loopbackKey = dir / "loopback.key";
            certs.otherHostCert = dir / "other-host.pem";
            certs.otherHostKey = dir / "other-host.key";
            certs.trustedBoth = dir / "trusted.pem";
            if (!MakeSelfSigned(certs.loopbackCert, certs.loopbackKey, "127.0.0.1", "IP:127.0.0.1,DNS:localhost")
                || !MakeSelfSigned(
                    certs.otherHostCert, certs.otherHostKey, "other-host.example", "DNS:other-host.example"))
                return;
            std::ofstream both(certs.trustedBoth);
            // Inserting a stream buffer that yields no characters sets failbit on `both`, so an
            // unreadable or empty certificate also keeps isReady false.
            both << std::ifstream(certs.loopbackCert).rdbuf() << std::ifstream(certs.otherHostCert).rdbuf();
            certs.isReady = static_cast<bool>(both);
        }
        ~CertificateStore()
        {
            std::error_code ignored;
            if (!dir.empty())
                std::filesystem::remove_all(dir, ignored);
        }
    };

    std::filesystem::path ServerScript()
    {
        // Two levels are stripped from the fixture directory: /src/tests/data leads to
        // /src/scripts. A trailing slash in the macro would use up one of those levels.
        return std::filesystem::path(TIDYTABLES_FIXTURE_DIR).parent_path().parent_path() / "scripts"
            / "https_test_server.py";
    }

    constexpr std::chrono::seconds kStartTimeout { 10 };

} // namespace

const TestCertificates& Certificates()
{
    // Built on the first call and destroyed at process exit, so the returned reference stays valid
    // for the tests. Callers must check isReady.
    static const CertificateStore store;
    return store.certs;
}

uint16_t ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    // The port stays 0 here, which makes bind pick a free one; getsockname then writes the choice
    // back in network byte order. If either call fails, the result is 0.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    uint16_t port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

LoopbackHttpsServer::LoopbackHttpsServer(std::vector<Route> routes, ServerCertificate certificate)
{
    const TestCertificates& certs = Certificates();
    if (!certs.isReady)
        return;
    nlohmann::json config;
    const bool isLoopback = certificate == ServerCertificate::Loopback;
    config["cert"] = (isLoopback ? certs.loopbackCert : certs.otherHostCert).string();
    config["key"] = (isLoopback ? certs.loopbackKey : certs.otherHostKey).string();
    config["routes"] = nlohmann::json::array();
    for (const Route& r : routes) {
        nlohmann::json headers = nlohmann::json::object();
        // A JSON object keeps one value per name, so a header repeated within a route ends up with
        // its last value.
        for (const auto& [name, value] : r.headers)
            headers[name] = value;
        config["routes"].push_back({ { "path", r.path }, { "status", r.status }, { "body", r.body },
            { "headers", headers }, { "delay", r.delaySeconds }, { "drop", r.drop }, { "length", r.sendLength } });
    }
    configFile = MakeTempDir();
    if (configFile.empty())
        return;
    configFile /= "server.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child starts.
    std::ofstream(configFile) << config.dump();

    int toChild[2] = { -1, -1 };
    int fromChild[2] = { -1, -1 };
    // Close-on-exec keeps the original pipe ends out of the child; the copies made by dup2 as its
    // stdin and stdout stay open.
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    std::string python = "python3";
    std::string script = ServerScript().string();
    std::string configPath = configFile.string();
    char* argv[] = { python.data(), script.data(), configPath.data(), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    const int spawned = posix_spawnp(&child, python.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must be closed here too. While this process held a write end of the report
    // pipe, reading could not see end of file after the server died.
    close(toChild[0]);
    close(fromChild[1]);
    // The members take ownership before the spawn result is checked, so the destructor closes both
    // ends even when nothing was started.
    stdinWrite = toChild[1];
    stdoutRead = fromChild[0];
    if (spawned != 0) {
        child = -1;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    // Ends on a reported port, on a closed pipe or at the deadline. The pipe test spares a full
    // ten-second wait when the script dies at once.
    while (port == 0 && stdoutRead >= 0 && std::chrono::steady_clock::now() < deadline)
        ReadReports(std::chrono::milliseconds(50));
}

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    if (stdinWrite >= 0)
        close(stdinWrite);
    // The check matters because kill with -1 would signal every process this user may signal.
    // Waiting afterwards reaps the child, and the config directory goes last.
    if (child > 0) {
        kill(child, SIGKILL);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (stdoutRead >= 0)
        close(stdoutRead);
    std::error_code ignored;
    if (!configFile.empty())
        std::filesystem::remove_all(configFile.parent_path(), ignored);
}

std::string LoopbackHttpsServer::Url(const std::string& target) const
{
    return "https://127.0.0.1:" + std::to_string(port) + target;
}

void LoopbackHttpsServer::ReadReports(std::chrono::milliseconds wait)
{
    // Sleeping keeps a caller that loops on this method from spinning once the pipe is closed.
    if (stdoutRead < 0) {
        std::this_thread::sleep_for(wait);
        return;
    }
    pollfd ready { stdoutRead, POLLIN, 0 };
    int timeout = static_cast<int>(wait.count());
    while (poll(&ready, 1, timeout) > 0) {
        char buffer[4096];
        const ssize_t got = read(stdoutRead, buffer, sizeof(buffer));
        if (got <= 0) {
            // The server has gone; nothing more will come.
            close(stdoutRead);
            stdoutRead = -1;
            return;
        }
        // A read can end in the middle of a line, so the rest waits in `pending`: "PORT 50"
        // followed by "00\n" is handled once, as port 5000.
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            HandleLine(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        timeout = 0; // Take what else is there without waiting again.
    }
}

void LoopbackHttpsServer::HandleLine(const std::string& line)
{
    // rfind with position 0 tests for a prefix; 5, 8 and 7 are the prefix lengths including the
    // space. Lines that match nothing are ignored.
    if (line.rfind("PORT ", 0) == 0)
        port = static_cast<uint16_t>(std::atoi(line.c_str() + 5));
    else if (line.rfind("REQUEST ", 0) == 0)
        requests.push_back(line.substr(8));
    else if (line.rfind("HANGUP ", 0) == 0)
        hangUps.push_back(line.substr(7));
    else if (line == "TLSFAIL")
        ++tlsFailures;
}

} // namespace testing_net
