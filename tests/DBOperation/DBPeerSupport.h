#pragma once

// The second process of the tests that share a database with another process: db_peer, a real
// program (DBPeer.cpp says what it can do).

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace KovrelTest {

// The second process (db_peer), with its standard input and output on pipes.
class Peer {
public:
    explicit Peer(const std::vector<std::string>& arguments) {
        int in[2], out[2];
        // Not inherited by a peer started later, which would keep this one's input open.
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        // The peer is a program of its own that links SQLCipher: a library that a test preloads
        // into this process (the system's SQLite) would take SQLCipher's place in it.
        std::vector<char*> envp;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::strncmp(*entry, "LD_PRELOAD=", 11) != 0) envp.push_back(*entry);
        }
        envp.push_back(nullptr);
        std::vector<char*> argv{const_cast<char*>(KOVREL_DB_PEER)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execve(KOVREL_DB_PEER, argv.data(), envp.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_stdin = in[1];
        m_stdout = out[0];
    }
    ~Peer() { Finish(); }

    // The lines the peer has printed so far, without waiting for more.
    std::vector<std::string> Available() {
        std::vector<std::string> lines;
        for (pollfd out{m_stdout, POLLIN, 0}; poll(&out, 1, 0) > 0 && (out.revents & POLLIN);) {
            const std::string line = Line();
            if (line.empty()) break;
            lines.push_back(line);
        }
        return lines;
    }

    // A line to the peer's standard input.
    bool Send(const std::string& line) {
        const std::string text = line + "\n";
        return ::write(m_stdin, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    // The next line the peer printed; empty at its end.
    std::string Line() {
        std::string line;
        char c;
        while (read(m_stdout, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    // Closes its input, so that a holding peer ends, and waits for it; its remaining lines.
    std::vector<std::string> Finish() {
        std::vector<std::string> lines;
        if (m_pid <= 0) return lines;
        close(m_stdin);
        for (std::string line; !(line = Line()).empty();) lines.push_back(line);
        close(m_stdout);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        return lines;
    }

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
};

}  // namespace KovrelTest
