// Names that are not regular files, for tests that must see them refused: a named pipe, a socket
// and a character device, and a guard that keeps a test from hanging on a pipe that code opens
// for reading.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

inline void MakeFifo(const std::string& path) {
  if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path);
}

// A socket bound to path; the name stays after the socket is closed.
inline void MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) throw std::runtime_error("socket name too long: " + path);
  std::strcpy(address.sun_path, path.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  if (fd >= 0) ::close(fd);
  if (!bound) throw std::runtime_error("cannot make the socket " + path);
}

// A second name for the null device; only root may make one.
inline bool MakeNullDevice(const std::string& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// One name of each kind that is no regular file: how to make it (false where only root may) and
// the reason a refusal gives.
struct NotRegularFile {
  const char* Name;
  std::function<bool(const std::string& path)> Make;
  std::string Reason;
};

inline std::vector<NotRegularFile> NotRegularFiles() {
  return {
      {"fifo.php", [](const std::string& path) { return MakeFifo(path), true; },
       "it is a named pipe, not a regular file"},
      {"socket.php", [](const std::string& path) { return MakeSocket(path), true; },
       "it is a socket, not a regular file"},
      {"null.php", MakeNullDevice, "it is a character device, not a regular file"},
      {"folder.php", [](const std::string& path) { return std::filesystem::create_directory(path); },
       "it is a folder, not a regular file"},
  };
}

// While it lives, a reader that blocks opening the pipe is let through to an empty pipe, so code
// that waits on a pipe fails its test instead of hanging it.
class PipeReaderRelease {
 public:
  explicit PipeReaderRelease(std::string pipe)
      : pipe_(std::move(pipe)), thread_([this] {
          while (!stop_) {
            // Opening the writing end without blocking succeeds only while a reader waits.
            const int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }) {}
  ~PipeReaderRelease() {
    stop_ = true;
    thread_.join();
  }
  PipeReaderRelease(const PipeReaderRelease&) = delete;
  PipeReaderRelease& operator=(const PipeReaderRelease&) = delete;

 private:
  std::string pipe_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Makes each of NotRegularFiles() in turn as folder/<name><suffix> and runs check on it, then
// removes it; a pipe's waiting readers are let through, and a kind only root may make is passed over.
inline void ForEachNotRegularFile(
    const std::filesystem::path& folder, const std::string& suffix,
    const std::function<void(const std::string& path, const std::string& reason)>& check) {
  for (const NotRegularFile& kind : NotRegularFiles()) {
    SCOPED_TRACE(kind.Name);
    const std::string path = (folder / (kind.Name + suffix)).string();
    if (!kind.Make(path)) {
      std::cout << "[ SKIPPED  ] " << kind.Name << ": only root may make a device\n";
      continue;
    }
    {
      const PipeReaderRelease release(path);
      check(path, kind.Reason);
    }
    std::filesystem::remove(path);
  }
}
