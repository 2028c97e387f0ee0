// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one program and prints what it alone used: its peak resident size and its CPU
// time. A child's peak as the kernel reports it includes the resident size of the
// process that started it (the memory it had until it replaced itself with the
// program), so a benchmark process, large with Qt and its own windows, cannot measure
// its children directly; this small process starts them instead.
//
//   child_usage INPUT PROGRAM [ARGUMENT...]
//
// INPUT becomes the program's standard input; its output and errors are discarded.
// Prints one line "peak_kib user_us system_us exit_code" and exits 0 when the program
// exited normally (whatever its exit code), 1 otherwise.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: child_usage INPUT PROGRAM [ARGUMENT...]\n", stderr);
    return 1;
  }
  const pid_t child = fork();
  if (child < 0) {
    std::perror("child_usage: fork");
    return 1;
  }
  if (child == 0) {
    const int input = open(argv[1], O_RDONLY);
    const int discard = open("/dev/null", O_WRONLY);
    if (input < 0 || discard < 0 || dup2(input, STDIN_FILENO) < 0 ||
        dup2(discard, STDOUT_FILENO) < 0 || dup2(discard, STDERR_FILENO) < 0) {
      _exit(127);
    }
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  pid_t waited = 0;
  do {
    waited = wait4(child, &status, 0, &usage);
  } while (waited < 0 && errno == EINTR);
  if (waited != child || !WIFEXITED(status)) {
    std::fputs("child_usage: the program did not exit normally\n", stderr);
    return 1;
  }
  const long user = usage.ru_utime.tv_sec * 1000000L + usage.ru_utime.tv_usec;
  const long system = usage.ru_stime.tv_sec * 1000000L + usage.ru_stime.tv_usec;
  std::printf("%ld %ld %ld %d\n", usage.ru_maxrss, user, system, WEXITSTATUS(status));
  return 0;
}
