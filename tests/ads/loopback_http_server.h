/*
 * Gives tests a real HTTP endpoint on the local machine. The constructor binds, listens and starts
 * a thread that serves one connection at a time; the destructor stops and joins it. The request
 * list is shared between that thread and the test, so both go through the mutex.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 with a kernel-chosen port. It answers every request
// with the status and body it was given, and remembers the request lines it saw.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zedu::test {

class LoopbackHttpServer {
public:
    LoopbackHttpServer(int status, std::string body, std::string contentType = "application/json")
        : status_(status), body_(std::move(body)), type_(std::move(contentType)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        // On failure no thread starts and the port stays 0, so ok() is false and the destructor
        // finds nothing to release.
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 4) != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the descriptor is ready and all members, even those declared after
        // the thread, are initialised.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        // Shutting the socket down wakes a thread blocked in accept. Closing waits until after the
        // join, so the descriptor number cannot be reused while the thread may still use it.
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }

    bool ok() const { return port_ != 0; }
    std::string url(const std::string& path = "/remote_config.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;  // shut down
            std::string request;
            char buf[1024];
            // The header may arrive in pieces, so the end mark is searched for in everything
            // received so far.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            {
                // Recorded before the reply goes out, so a client that has its answer will find
                // its request in the list.
                std::lock_guard lock(mutex_);
                requests_.push_back(request.substr(0, request.find("\r\n")));
            }
            std::string reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Type: " + type_ +
                                "\r\nContent-Length: " + std::to_string(body_.size()) +
                                "\r\nConnection: close\r\n\r\n" + body_;
            std::size_t sent = 0;
            while (sent < reply.size()) {
                // A send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a
                // client that hung up into an error return instead of a SIGPIPE that would end the
                // process.
                ssize_t n = ::send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(c);
        }
    }

    int status_;
    std::string body_, type_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace zedu::test
