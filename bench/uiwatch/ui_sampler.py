#!/usr/bin/env python3
"""Samples one thread of a running program from outside, every 2 ms, without touching the program.

  ui_sampler.py PID [TID] > samples.txt

Each line is "seconds cpu_ns wait_ns idle": the monotonic clock (the same clock as time.monotonic() in
any other process), the thread's time on a CPU and waiting on the run queue (schedstat), and 1 when the
thread sleeps in a poll (its event loop waiting for work), 0 otherwise. The sampler stops when the
thread ends. A thread that sleeps elsewhere (a futex, a disk read) cannot answer the window either,
so it counts as busy.
"""
import os
import sys
import time

PERIOD = 0.002


def main():
    pid = int(sys.argv[1])
    tid = int(sys.argv[2]) if len(sys.argv) > 2 else pid
    # The sampler must not be the one that waits when the machine is busy: a real-time priority where
    # allowed (it sleeps between samples), else a lower nice value.
    try:
        os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(10))
    except OSError:
        try:
            os.nice(-10)
        except OSError:
            pass
    base = f"/proc/{pid}/task/{tid}"
    try:
        fds = [os.open(f"{base}/{name}", os.O_RDONLY) for name in ("schedstat", "wchan", "stat")]
    except OSError:
        return
    out = sys.stdout
    deadline = time.monotonic()
    while True:
        try:
            schedstat = os.pread(fds[0], 128, 0).split()
            wchan = os.pread(fds[1], 128, 0)
            stat = os.pread(fds[2], 1024, 0)
        except OSError:
            break
        now = time.monotonic()
        if not stat:
            break
        state = stat.rsplit(b")", 1)[1].split()[0]
        if state in (b"Z", b"X"):
            break
        idle = 1 if state == b"S" and b"poll" in wchan else 0
        out.write(f"{now:.6f} {int(schedstat[0])} {int(schedstat[1])} {idle}\n")
        out.flush()
        deadline += PERIOD
        pause = deadline - time.monotonic()
        if pause > 0:
            time.sleep(pause)
        else:
            deadline = time.monotonic()


if __name__ == "__main__":
    main()
