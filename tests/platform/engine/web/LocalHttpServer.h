/*
 * A test fills the route table with Set and takes addresses from Url, while a background loop
 * hands each accepted connection to Serve, which reads the request, records it and answers from
 * the table. One mutex guards the table, the recorded requests, the stop flag and the growing list
 * of connection threads, so Set and Requests can be called while answers are under way. The
 * destructor raises the flag, cuts pending delays short and joins the threads before closing the
 * listening socket.
 */
#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread accepting, one thread per
// connection, one request per connection. Routes answer a fixed status and body, after an
// optional delay (to run a client's time-out out). Every request is recorded.
// Header-only so that each test executable that needs it compiles its own copy.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
public:
    // Filled by position as {status, body, contentType, delaySeconds}, here in Serve and in the
    // tests, so the order of the fields matters.
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        double delaySeconds = 0;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers; // names in lower case
    };

    LocalHttpServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, so servers in parallel test runs don't collide;
        // getsockname below reads back the number chosen.
        address.sin_port = 0;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 16) != 0) {
            throw std::runtime_error("test server: cannot listen on 127.0.0.1");
        }
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, since the thread uses the listening socket at once; port is already set by
        // then and doesn't change afterwards, so Url reads it without the lock.
        acceptor = std::thread([this] { Accept(); });
    }

    ~LocalHttpServer() {
        {
            // The flag is set under the lock so that a Serve thread about to wait can't miss it
            // between testing the flag and going to sleep.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // The acceptor is joined first: once it has ended nothing can add to connections, and the
        // loop below can walk the vector without the lock.
        acceptor.join();
        for (std::thread& connection : connections) {
            connection.join();
        }
        close(listener);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // A second call for the same path replaces its route; a request already being answered keeps
    // the copy it took.
    void Set(const std::string& path, Route route) {
        std::lock_guard lock(mutex);
        routes[path] = std::move(route);
    }

    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // An address on which nothing listens: a port that was free a moment ago.
    static std::string UnreachableUrl() {
        // The probe socket is bound to a port of the kernel's choosing but never listens, and is
        // closed before the address is returned.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

    // Returns a copy in the order of recording, so the caller can read it while connection threads
    // add more.
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex);
        return requests;
    }

private:
    void Accept() {
        while (true) {
            {
                std::lock_guard lock(mutex);
                if (stopping) {
                    return;
                }
            }
            pollfd waiting{listener, POLLIN, 0};
            // The wait ends after 50 ms even with no client, so the stop flag is looked at again
            // and the destructor isn't held up by a blocking accept. A time-out (0) and an error
            // (-1) both go round again.
            if (poll(&waiting, 1, 50) <= 0) {
                continue;
            }
            const int client = accept(listener, nullptr, nullptr);
            if (client >= 0) {
                std::lock_guard lock(mutex);
                connections.emplace_back([this, client] { Serve(client); });
            }
        }
    }

    // Reads up to the blank line, splits the head, then reads as much body as Content-Length
    // announces. Returns false if the client closes or the read fails before that, and Serve then
    // neither records nor answers the request.
    static bool ReadRequest(int client, Request& request) {
        std::string data;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        // TCP may deliver the head in several pieces, so the whole of data is searched again after
        // each read; bytes past the blank line are the start of the body.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return false;
            }
            data.append(buffer, static_cast<size_t>(got));
        }
        const std::string head = data.substr(0, headerEnd);
        const size_t firstSpace = head.find(' ');
        const size_t secondSpace = head.find(' ', firstSpace + 1);
        request.method = head.substr(0, firstSpace);
        // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, so the path is 6 characters from
        // position 4: "/hello". A query string would stay part of the path.
        request.path = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        size_t lineStart = head.find("\r\n");
        while (lineStart != std::string::npos) {
            const size_t next = head.find("\r\n", lineStart + 2);
            // On the last header line next is npos; the count is then far larger than the rest,
            // and substr stops at the end of head.
            const std::string line = head.substr(lineStart + 2, next - lineStart - 2);
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                for (char& c : name) {
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                }
                // Lower-casing the name lets the look-up of content-length work however the client
                // spells it; a repeated header keeps its last value.
                request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
            }
            lineStart = next;
        }
        const size_t length =
            request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < length) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return false;
            }
            request.body.append(buffer, static_cast<size_t>(got));
        }
        return true;
    }

    void Serve(int client) {
        Request request;
        if (!ReadRequest(client, request)) {
            close(client);
            return;
        }
        // The answer for a path that was not Set; paths are compared whole.
        Route route{404, "no such page", "text/plain", 0};
        {
            std::unique_lock lock(mutex);
            // Recorded before any delay and before the answer is sent, so a test can see a request
            // that is still waiting for its response.
            requests.push_back(request);
            auto found = routes.find(request.path);
            if (found != routes.end()) {
                route = found->second;
            }
            if (route.delaySeconds > 0) {
                // Waiting releases the mutex, so a slow route doesn't hold up other connections;
                // stopping ends the delay early.
                wake.wait_for(lock, std::chrono::duration<double>(route.delaySeconds),
                              [this] { return stopping; });
            }
        }
        const std::string response = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                                     "\r\nContent-Type: " + route.contentType +
                                     "\r\nContent-Length: " + std::to_string(route.body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + route.body;
        // MSG_NOSIGNAL keeps a client that has already gone, as after a time-out, from raising
        // SIGPIPE, which would by default end the test process.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }

    // A status without its own case still gets a phrase: 201 is sent as "HTTP/1.1 201 Status".
    static std::string Reason(int status) {
        switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
        }
    }

    int listener = -1;
    int port = 0;
    // Mutable so that the const Requests can lock it.
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, Route> routes;
    std::vector<Request> requests;
    std::vector<std::thread> connections;
    std::thread acceptor;
};

} // namespace testing_support
