// A tiny HTTP/1.0 server for the download tests: it listens on 127.0.0.1 on a
// port of the system's choosing, answers each request from a table of paths,
// and stops (joining its thread) when destroyed. Every wait is bounded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine::Testing {

// One thread serves one connection at a time, so a delayed answer also holds up the requests
// behind it. Check IsRunning before using Url, because a failed start leaves the port at 0.
class TinyHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // Waited before the first byte of the reply, in steps of 10 ms, so 25 waits about 30.
        int delayMs = 0;
    };

    TinyHttpServer() {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; getsockname below reads back which.
        address.sin_port = 0;
        // A failure returns before the thread starts and leaves m_Port at 0; the destructor still
        // closes a socket that was opened.
        if (m_Socket < 0 || ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_Socket, 8) != 0) {
            return;
        }
        socklen_t length = sizeof address;
        ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }

    ~TinyHttpServer() {
        // The order matters: the flag ends the loop, the join waits for it, and only then is the
        // socket closed, so the thread never polls a closed descriptor.
        m_Stop = true;
        if (m_Thread.joinable()) m_Thread.join();
        if (m_Socket >= 0) ::close(m_Socket);
    }

    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    bool IsRunning() const { return m_Port != 0; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

    // May be called while the server runs; a second answer for the same path replaces the first.
    void Set(const std::string& path, Answer answer) {
        std::lock_guard lock(m_Mutex);
        m_Answers[path] = std::move(answer);
    }
    int Requests() const { return m_Requests; }

private:
    void Serve() {
        while (!m_Stop) {
            pollfd ready{m_Socket, POLLIN, 0};
            // The timeout brings an idle loop back to look at m_Stop about every 50 ms.
            if (::poll(&ready, 1, 50) <= 0) continue;
            const int client = ::accept(m_Socket, nullptr, nullptr);
            if (client < 0) continue;
            Handle(client);
            ::close(client);
        }
    }

    void Handle(int client) {
        std::string request;
        char buffer[1024];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{client, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0) continue;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            // The client hung up or failed, so nothing is counted or answered; Serve closes the
            // connection.
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // Counts requests for unknown paths too, before any delay.
        ++m_Requests;
        // For "GET /a HTTP/1.1" start is 4 and the path is "/a". A query string stays part of the
        // path.
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Answer answer{404, "not here"};
        {
            // The answer is copied under the lock, so the delay and the sending below do not block
            // Set.
            std::lock_guard lock(m_Mutex);
            if (const auto found = m_Answers.find(path); found != m_Answers.end()) answer = found->second;
        }
        for (int waited = 0; waited < answer.delayMs && !m_Stop; waited += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string reply = "HTTP/1.0 " + std::to_string(answer.status) + " X\r\nContent-Type: application/json\r\n"
                                  "Content-Length: " + std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body;
        std::size_t sent = 0;
        while (sent < reply.size() && !m_Stop) {
            // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t wrote = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) return;
            sent += static_cast<std::size_t>(wrote);
        }
    }

    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Requests{0};
    std::mutex m_Mutex;
    std::map<std::string, Answer> m_Answers;
    std::thread m_Thread;
};

}  // namespace engine::Testing
